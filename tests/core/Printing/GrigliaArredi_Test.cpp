// The furnishings grid of a beach on a day: its places (empty, free, booked), its title, its
// HTML page and its print, read back from a PDF file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "App/GrigliaArredi_Factory_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Printing/GrigliaGiornalieraConNomiDeiClienti_Unit.h"
#include "PdfTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace GrigliaArredi_Test_detail {

using namespace Qt::StringLiterals;
using namespace prenotazione_test;
using ElenchiDelGiorno_Fixture::Booking;
using ElenchiDelGiorno_Fixture::NoShow;
using K = TGrigliaArredi_Model_Item_Kind_Enum;

// Beach "{G}" "Lido Griglia" (grid editor 2): one grid sector of 3 rows by 4 columns, umbrellas
// G1..G12 but for a hidden G2, a walkway "W" at row 1 column 3 and no cell at row 1 column 4;
// and beach "{L}" of the day's lists, which has no grid sector.
std::unique_ptr<TTopologia> TopologiaGriglia() {
    // The beach is added to the topology of the day's lists, so "{L}" stays available for the
    // tests that need a beach without a grid sector.
    auto topologia = ElenchiDelGiorno_Fixture::Topologia40();
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = u"{G}"_s;
    spiaggia->Nome = u"Lido Griglia"_s;
    spiaggia->Codice = u"LG"_s;
    spiaggia->VersioneEditor = 2;
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SG}"_s;
    settore->SettoreCodice = u"G"_s;
    settore->TipoCella = 3;
    for (int i = 0; i < 12; ++i) {
        // The index goes on counting past the missing cell, so no "G4" exists and "G5" still opens
        // the second row: 4 / 4 + 1 = 2 and 4 % 4 + 1 = 1.
        if (i == 3) continue;  // row 1, column 4: no cell
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{G%1}"_s.arg(i + 1);
        c->Codice = u"G%1"_s.arg(i + 1);
        c->Numero = i + 1;
        c->NumeroNelSettore = i + 1;
        // Rows and columns count from 1 here, while the model's Find counts from 0. "G7" has i =
        // 6, row 2 and column 3, and is found at (1, 2).
        c->RigaFisica = i / 4 + 1;
        c->Colonna = i % 4 + 1;
        c->FilaPerListino = c->RigaFisica;
        c->PostoNellaFila = c->Colonna;
        c->Visibile = i != 1;
        c->TipoCella = 11;
        if (i == 2) {
            // Only the type and the code change: the walkway is a visible cell and keeps the id
            // "{G3}". It must end up as an empty slot because of its type.
            c->TipoCella = 651;
            c->Codice = u"W"_s;
        }
        // Positions advance by 3 while the cells measure 2, which leaves 1 between neighbours in
        // both directions.
        c->Layout_PosX = float(c->Colonna * 3);
        c->Layout_PosY = float(c->RigaFisica * 3);
        c->Layout_Larghezza = 2;
        c->Layout_Altezza = 2;
        settore->Add(std::move(c));
    }
    spiaggia->Settori()->Add(std::move(settore));
    // A fatal assertion cannot be used in a function that returns a value, so a refused beach is
    // reported here and the topology is returned all the same.
    EXPECT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
    return topologia;
}

// FList owns the bookings, and Modello builds a new model from it at every call. A test can
// therefore add or change bookings and build again, but a model made earlier does not serve to see
// the change.
class FurnishingsGrid : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // The topology goes to the application's single instance, which takes ownership. The tests
        // later look their beaches up through that same instance.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TopologiaGriglia());
        // The price row cache is emptied after the topology has been replaced, so that nothing
        // kept for the previous one is used with the new cells.
        TSpot_PriceListRow_Helper::Cache_Clear();
        // Adds a one-cell booking to FList and returns a plain pointer for further changes. The
        // pointer is taken before the move and is good only while FList holds the booking. The
        // positions are given beach "{G}" here because Booking is not told the beach.
        auto su = [&](const QString& a_codice, const QString& a_nome, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
            auto b = Booking(a_codice, a_nome, a_da, a_a, {a_cella});
            for (const auto& p : b->PosizioniSullaSpiaggia()->List()) p->SpiaggiaId = u"{G}"_s;
            TPrenotazione* r = b.get();
            FList.Add(std::move(b));
            return r;
        };
        // The cancelled booking covers exactly the day under test, so G1 can be free only if
        // cancelled bookings are left out.
        su(u"X1"_s, u"Annullato"_s, D(7, 10), D(7, 10), u"{G1}"_s)->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        // The booking runs from 9 to 12 July but the no-show covers the 10th alone. G5 is thus
        // free on the 10th and held by "Assente" again on the 11th.
        NoShow(su(u"X5"_s, u"Assente"_s, D(7, 9), D(7, 12), u"{G5}"_s), u"{G5}"_s, D(7, 10), D(7, 10));
        // Its position on G8 has days, so the day's list keeps it; the one on G6 has none.
        TPrenotazione* senzaGiorni = su(u"X6"_s, QString(), D(7, 8), D(7, 14), u"{G6}"_s);
        // This second position ends on 12 July while the booking ends on the 14th. The two dates
        // tell whether a slot shows its own position's last day or the booking's.
        auto g8 = std::make_unique<TPosizioneSullaSpiaggia>();
        g8->CellaId = u"{G8}"_s;
        g8->SpiaggiaId = u"{G}"_s;
        g8->SettoreCodice = u"G"_s;
        g8->DataDa = D(7, 8);
        g8->DataA = D(7, 12);
        senzaGiorni->PosizioniSullaSpiaggia()->Add(std::move(g8));
        // The first position is the one Booking made for G6. A date of 0 stands for no day, so G6
        // counts as taken on every day and shows the booking's end, 14 July.
        senzaGiorni->PosizioniSullaSpiaggia()->List()[0]->DataDa = 0;
        senzaGiorni->PosizioniSullaSpiaggia()->List()[0]->DataA = 0;
        TPrenotazione* anna = su(u"X7"_s, u"Bianchi Anna"_s, D(7, 9), D(7, 13), u"{G7}"_s);
        anna->PosizioniSullaSpiaggia()->List()[0]->PacchettoId = u"{PK}"_s;
        auto sdraio = std::make_unique<TPrenotazione_Risorsa>();
        sdraio->RisorsaId = u"{SDR}"_s;
        sdraio->QtaTotale = 1;
        sdraio->QtaExtra = 1;
        // The resource is tied to Anna's cell and to the same days as her booking, 9 to 13 July,
        // so it belongs in the text of slot G7.
        sdraio->CellaId = u"{G7}"_s;
        sdraio->ImpostaDataDa_DataA(D(7, 9), D(7, 13));
        anna->Risorse()->Add_JSONReader(std::move(sdraio));
    }
    // Builds the model for "{G}", by default on 10 July. A message is reported as a failure
    // without stopping, and the result may still be null, so tests check the pointer before using
    // it.
    std::unique_ptr<TGrigliaArredi_Model_List> Modello(TDateTime a_day = D(7, 10)) {
        QString errore;
        auto m = TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(u"{G}"_s, &FList, errore, a_day);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        return m;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(FurnishingsGrid, EveryPlaceIsEmptyFreeOrBookedAsTheDayHasIt) {
    auto m = Modello();
    ASSERT_TRUE(m);
    // The title joins the beach's name and the long Italian date, with two spaces on both sides of
    // the bar.
    EXPECT_EQ(m->FTitle, u"Lido Griglia  |  mercoledì 10 luglio 2024"_s);
    EXPECT_EQ(m->FRowsCount, 3);
    EXPECT_EQ(m->FColumnsCount, 4);
    // 3 rows by 4 columns give 12 items although only 11 cells exist: a place without a cell has
    // its own item too, marked as empty.
    ASSERT_EQ(m->Count(), 12);
    // R and C count from 0, as Find does. An empty Ospite and Fino mean that the slot must show
    // neither guest nor date.
    struct TCaso {
        int R, C;
        K Tipo;
        const char16_t* Ospite;
        const char16_t* Fino;
    };
    const TCaso casi[] = {
        {0, 0, K::gamik_Free, u"", u""},                       // its only booking is cancelled
        {0, 1, K::gamik_EmptySlot, u"", u""},                  // hidden
        {0, 2, K::gamik_EmptySlot, u"", u""},                  // walkway
        {0, 3, K::gamik_EmptySlot, u"", u""},                  // no cell
        {1, 0, K::gamik_Free, u"", u""},                       // a no-show today
        {1, 1, K::gamik_Occupaid, u"Senza nome!", u"14/07/2024"},  // a position without days: the booking's last day
        {1, 2, K::gamik_Occupaid, u"Bianchi Anna", u"13/07/2024"},
        {1, 3, K::gamik_Occupaid, u"Senza nome!", u"12/07/2024"},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(std::to_string(c.R) + "," + std::to_string(c.C));
        const TGrigliaArredi_Model_Item* it = m->Find(c.R, c.C);
        // A missing item stops the test here, before the pointer is used.
        ASSERT_TRUE(it);
        EXPECT_EQ(it->FKind, c.Tipo);
        EXPECT_EQ(it->FTextGuest, QString::fromUtf16(c.Ospite));
        EXPECT_EQ(it->FTextDate, QString::fromUtf16(c.Fino));
        // The flag repeats what the kind says, and the two must agree for hidden cells, walkways
        // and missing cells alike.
        EXPECT_EQ(it->FIsEmptySlot, c.Tipo == K::gamik_EmptySlot);
    }
    const TGrigliaArredi_Model_Item* anna = m->Find(1, 2);
    // Only the start is compared, as the cell's text may go on after the code.
    EXPECT_TRUE(anna->FTextCell.startsWith(u"G7"_s)) << anna->FTextCell.toStdString();
    // The two codes are searched for separately, so neither their order nor the quantities around
    // them are fixed by this test.
    EXPECT_TRUE(anna->FTextResources.contains(u"SDR"_s)) << anna->FTextResources.toStdString();
    EXPECT_TRUE(anna->FTextResources.contains(u"OMB"_s)) << anna->FTextResources.toStdString();
    // Another day: Anna has gone, the no-show spot is booked again.
    auto domenica = Modello(D(7, 14));
    // Anna's last day, the 13th, still counts as taken. The 14th is the first day on which G7 is
    // free.
    EXPECT_EQ(domenica->Find(1, 2)->FKind, K::gamik_Free);
    // The temporary model lives until the end of the whole statement, so reading a text through
    // Find is valid here.
    EXPECT_EQ(Modello(D(7, 11))->Find(1, 0)->FTextGuest, u"Assente"_s);
    // A day of 0 is today; no bookings at all: every spot free.
    EXPECT_EQ(Modello(0)->FDate, D(7, 10));
    TGrigliaArredi_Factory f;
    // The factory accepts a null list and treats it as no bookings, whereas
    // CreateModel_fromBookingList refuses one with a message.
    auto vuoto = f.Genera(nullptr, TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{G}"_s), D(7, 10));
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->Find(1, 2)->FKind, K::gamik_Free);
}

TEST_F(FurnishingsGrid, TheHelperSaysWhatIsMissing) {
    struct TCaso {
        const char16_t* Spiaggia;
        bool ConPrenotazioni;
        const char16_t* Errore;
    };
    // Each case has one thing wrong and the rest in order, so the message can be traced to a
    // single cause. "{L}" does exist, and so it fails only later, when the grid is generated.
    const TCaso casi[] = {
        {u"", true, u"Errore: Parametro \"Spiaggia\" obbligatorio."},
        {u"{G}", false, u"Errore: Parametro \"Elenco Prenotazioni\" obbligatorio."},
        {u"{NONE}", true, u"Errore: Modello \"Spiaggia\" non trovato."},
        {u"{L}", true, u"Errore: Generazione griglia arredi non riusciuta."},  // no grid sector
    };
    for (const TCaso& c : casi) {
        // The text starts as "x" to show that the message replaces what was there and is not added
        // to it.
        QString errore = u"x"_s;
        EXPECT_FALSE(TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(QString::fromUtf16(c.Spiaggia), c.ConPrenotazioni ? &FList : nullptr,
                                                                             errore, D(7, 10)));
        EXPECT_EQ(errore, QString::fromUtf16(c.Errore));
    }
    QString errore;
    // Both the model and the printer are null, and the message is about the model, so the model is
    // checked first.
    EXPECT_FALSE(TGrigliaArredi_PrintHelper::Print_ExistingModel(nullptr, nullptr, errore));
    EXPECT_EQ(errore, u"Errore: Parametro \"Modello griglia arredi\" obbligatorio."_s);
}

TEST_F(FurnishingsGrid, ThePrintedSheetsCarryTheTitleAndTheBookedSlots) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    auto m = Modello();
    ASSERT_TRUE(m);
    QTemporaryDir dir;
    const QString pdf = dir.path() + u"/griglia.pdf"_s;
    {
        // The writer must be gone before the text is extracted, because the PDF is completed when
        // it is destroyed.
        QPdfWriter w(pdf);
        w.setResolution(150);
        QString errore;
        ASSERT_TRUE(TGrigliaArredi_PrintHelper::Print_ExistingModel(m.get(), &w, errore)) << errore.toStdString();
    }
    const QString testo = pdf_test::TPdfPrinter::Text(pdf);
    // Text extraction may reduce the two spaces around the bar to one, so both spellings are
    // accepted.
    EXPECT_TRUE(testo.contains(u"Lido Griglia  |  mercoledì 10 luglio 2024"_s) || testo.contains(u"Lido Griglia | mercoledì 10 luglio 2024"_s))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Bianchi Anna"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"SDR"_s)) << testo.toStdString();
    // This is the last day of Anna's booking. It shows that the sheets carry the dates as well as
    // the names.
    EXPECT_TRUE(testo.contains(u"13/07/2024"_s)) << testo.toStdString();
    // The free spots only: the booked guest is not printed.
    const QString liberi = dir.path() + u"/liberi.pdf"_s;
    {
        QPdfWriter w(liberi);
        w.setResolution(150);
        QString errore;
        // The same model is printed again with another choice of slots. Leaving out the booked
        // ones is thus the work of the print, and the model stays complete.
        ASSERT_TRUE(TGrigliaArredi_Stampa::Print(&w, TGrigliaArredi_Stampa_Quale_Enum::gasq_SoloPostiLiberi,
                                                 TGrigliaArredi_Stampa_Cfg_Factory::Default(), m.get(), errore))
            << errore.toStdString();
    }
    const QString testoLiberi = pdf_test::TPdfPrinter::Text(liberi);
    EXPECT_FALSE(testoLiberi.contains(u"Bianchi Anna"_s)) << testoLiberi.toStdString();
    EXPECT_FALSE(testoLiberi.contains(u"Senza nome!"_s)) << testoLiberi.toStdString();
    // G12 has no booking, so it must appear. Without this check a blank PDF would satisfy the two
    // above.
    EXPECT_TRUE(testoLiberi.contains(u"G12"_s)) << testoLiberi.toStdString();
}

TEST_F(FurnishingsGrid, ThePageIsWrittenToThePrivateFolderAndEscapesNames) {
    auto m = Modello();
    // The name is changed through FList before m2 is built, so m2 is the model that carries the
    // markup characters to be escaped.
    FList.Find(u"{X7}"_s)->OspiteNome = u"Rossi & <Figli>"_s;
    auto m2 = Modello();
    QString errore;
    const QString path = TGrigliaArredi_HtmlFactory::SaveHtml(m2.get(), Currency(10), errore);
    // An empty path is the sign of failure, with the reason in errore. The null model further down
    // is reported in the same way.
    ASSERT_FALSE(path.isEmpty()) << errore.toStdString();
    EXPECT_TRUE(path.endsWith(u"/Grid_Assets.html"_s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(u"Rossi &amp; &lt;Figli&gt;"_s));
    // The raw form must be absent as well, or the name could appear once escaped and once as live
    // markup.
    EXPECT_FALSE(html.contains(u"<Figli>"_s));
    EXPECT_TRUE(TGrigliaArredi_HtmlFactory::SaveHtml(nullptr, Currency(10), errore).isEmpty());
    EXPECT_FALSE(errore.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The grid of the day with the guests' names (HTML and CSV)

TEST_F(FurnishingsGrid, TheDaysGridNamesWhoHoldsEachPlaceInBothTexts) {
    const TSpiaggia* g = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{G}"_s);
    ASSERT_TRUE(g);
    // Two guests on G9 the same day: the name that sorts first holds it; quotes and markup in names.
    auto su = [&](const QString& a_codice, const QString& a_nome, const QString& a_cella) {
        auto b = Booking(a_codice, a_nome, D(7, 10), D(7, 11), {a_cella});
        // As in SetUp, the positions are moved to beach "{G}". Left as Booking made them, they
        // would not be tied to this grid.
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) p->SpiaggiaId = u"{G}"_s;
        FList.Add(std::move(b));
    };
    // Zeno is added first and Aldo second, both on G9. Aldo must win by name, which shows that the
    // order in the list does not decide.
    su(u"X9"_s, u"Zanzi Zeno"_s, u"{G9}"_s);
    su(u"X10"_s, u"Abate Aldo"_s, u"{G9}"_s);
    // This one name tests both outputs: the quotes matter in the CSV, where they are doubled, and
    // the angle brackets and ampersand in the HTML.
    su(u"X11"_s, u"Rossi \"Rox\" <&>"_s, u"{G10}"_s);
    TCsv_GrigliaGiornalieraConNomiDeiClienti csv;
    ASSERT_TRUE(csv.Genera(D(7, 10), &FList, g));
    // The first row has an empty corner and the column titles, and the others begin with the row
    // number. G9 and G10 open the third row, since 8 / 4 + 1 = 3. The empty string at the end of
    // the list stands for the newline that closes the text.
    EXPECT_EQ(csv.SB().split(u'\n'), (QStringList{
                                          uR"("","#1","#2","#3","#4")"_s,
                                          // cancelled: free; hidden, walkway and no cell: nothing
                                          uR"("1","Libero","","","")"_s,
                                          // a no-show today: free; positions without days count every day
                                          uR"("2","Libero","Senza nome!","Bianchi Anna","Senza nome!")"_s,
                                          uR"("3","Abate Aldo","Rossi ""Rox"" <&>","Libero","Libero")"_s,
                                          QString(),
                                      }));
    THtml_GrigliaGiornalieraConNomiDeiClienti html;
    ASSERT_TRUE(html.Genera(D(7, 10), &FList, g));
    // The text is copied because html is used again below for another beach, which replaces what
    // SB returns.
    const QString h = html.SB();
    EXPECT_TRUE(h.startsWith(u"<!DOCTYPE HTML><html lang=\"it\"><head><meta charset=\"UTF-8\" />\t<title>Griglia spiaggia</title>"_s));
    EXPECT_TRUE(h.contains(u"<h4>Lido Griglia  |  mercoledì 10 luglio 2024</h4>"_s)) << h.toStdString();
    EXPECT_TRUE(h.contains(u"<thead><tr><th><span></span></th><th><span>#1</span></th><th><span>#2</span></th>"
                           u"<th><span>#3</span></th><th><span>#4</span></th></tr></thead>"_s));
    // A taken place is red and shows the guest's name, while a free one is green with no text. The
    // CSV has no colours and writes "Libero" instead.
    EXPECT_TRUE(h.contains(u"<td><span style=\"color:red; font-size:10px;\">Bianchi Anna</span></td>"_s));
    EXPECT_TRUE(h.contains(u"<td><span style=\"color:red; font-size:10px;\">Rossi &quot;Rox&quot; &lt;&amp;&gt;</span></td>"_s));
    EXPECT_TRUE(h.contains(u"<td><span style=\"color:green; font-size:10px;\"></span></td>"_s));
    // Zeno loses G9 entirely: a place names one guest, and the other is not listed beside him.
    EXPECT_FALSE(h.contains(u"Zanzi Zeno"_s));
    EXPECT_EQ(h.count(u"class=\"crossed\""_s), 3);  // hidden, walkway, no cell
    EXPECT_TRUE(h.endsWith(u"</tbody></table></div></div></center></body></html>"_s));

    // A beach drawn with the grid editor but without a grid sector: every place crossed; a beach
    // whose grid size is unknown: nothing.
    const TSpiaggia* l = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{L}"_s);
    ASSERT_TRUE(l);
    // The same object is used a second time. The first text had 3 crossed places, so a count of
    // exactly 20, with no red left, shows that Genera starts its text afresh.
    ASSERT_TRUE(html.Genera(D(7, 10), &FList, l));
    EXPECT_EQ(html.SB().count(u"class=\"crossed\""_s), 20);
    EXPECT_FALSE(html.SB().contains(u"color:red"_s));
    TSpiaggia vecchia;
    vecchia.VersioneEditor = 1;
    // The beach has no sectors and VersioneEditor is 1, so Genera returns false. The CSV built
    // earlier must be gone too, or a caller ignoring the result would take the old grid for this
    // beach's.
    EXPECT_FALSE(csv.Genera(D(7, 10), &FList, &vecchia));
    EXPECT_TRUE(csv.SB().isEmpty());
}

}  // namespace GrigliaArredi_Test_detail
