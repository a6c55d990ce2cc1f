/*
 * Tests the price grid on screen: the column editor by itself, the drawn table with its row, cell
 * and column editing, the grid clipboard and the combo box for the price unit. Grids are built in
 * memory and handed to the widgets as raw pointers, so an edit made on screen is checked by
 * reading the same grid object again. The scripted dialog, the last state of the divide toggle and
 * the clipboard are shared by the whole process, which is why the fixture resets them before and
 * after a test. Drawn elements are found by row and column, and tapped through their view model
 * id.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Listini/TListino_CopiaIncolla_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_EditazioneColonna_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "UI/Listino/TComboBoxController_PrezzoUdM_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_GrigliaPrezzi_Test_detail {

using Quale = TListino_GrigliaQuale_Enum;

// Rows of price-list rows 1-10, 11-20, ...; columns of the given values (day counts).
std::unique_ptr<TListino_GrigliaPrezzi> Griglia(int32_t a_righe, const std::vector<std::pair<int, int>>& a_colonne) {
    auto g = std::make_unique<TListino_GrigliaPrezzi>();
    g->SetGrigliaPrezziId(u"{G}"_s);
    g->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // Sizes the grid, columns first and then rows, before the loops below fill it by index.
    g->ImpostaNumeroDiColonneRighe(int32_t(a_colonne.size()), a_righe);
    // Row index 2 gets the price-list rows 21 to 30.
    for (int32_t r = 0; r < a_righe; ++r) g->ImpostaRiga(r, QString(), 10 * r + 1, 10 * r + 10, QString());
    // A second value of 0 stands for a single-value column: {7, 0} is just 7, {8, 14} is a range.
    for (size_t c = 0; c < a_colonne.size(); ++c)
        g->ImpostaColonna_RINOMINA(int32_t(c), a_colonne[c].first, a_colonne[c].second, QString());
    return g;
}

// Single-value columns 1 to a_n. The day is one more than the column index, so index 6 is day 7;
// the divide tests depend on that shift.
std::vector<std::pair<int, int>> Giorni(int a_n) {
    std::vector<std::pair<int, int>> v;
    for (int i = 1; i <= a_n; ++i) v.emplace_back(i, 0);
    return v;
}

// Reads a cell starting from absent and zero. An absent cell and one priced at zero give the same
// amount, so a test that must tell them apart passes a_esiste.
Currency Prezzo(const TListino_GrigliaPrezzi& g, int r, int c, bool* a_esiste = nullptr) {
    bool e = false;
    Currency v;
    (void)g.LeggiCella(r, c, e, v);
    if (a_esiste) *a_esiste = e;
    return v;
}

class POSGrigliaPrezzi : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // Amounts are typed and drawn with the default locale, so the expected texts hold only
        // with this one set.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // Both are static state: a toggle left pressed or a grid left copied by an earlier test
        // would change what the next one sees.
        TFrame_POS_GrigliaPrezzi::ImpostaUltimoStatoDividi(false);
        TListino_CopiaIncolla_GrigliaPrezzi::Clear();
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TFrame_POS_GrigliaPrezzi::ImpostaUltimoStatoDividi(false);
        TListino_CopiaIncolla_GrigliaPrezzi::Clear();
    }
    // A frame on show, the grid drawn, past the first 300 ms of its stopwatch.
    std::unique_ptr<TFrame_POS_GrigliaPrezzi> Frame(TListino_GrigliaPrezzi* g, Quale a_quale = Quale::lgq_FileXGiorni) {
        auto f = std::make_unique<TFrame_POS_GrigliaPrezzi>(nullptr, a_quale);
        f->resize(900, 560);
        f->show();
        // The frame works on the caller's grid and not on a copy. The grid must therefore stay
        // alive while the frame uses it.
        f->PreparaDa(g);
        return f;
    }
    // Opens the editor of one cell the way a tap does. A failed ASSERT here leaves this helper and
    // not the calling test, and it requires the helper to return void.
    void ApriCella(TFrame_POS_GrigliaPrezzi& f, int r, int c) {
        // Indices count from 0, and -1 selects a header: (r, -1) is the header of row r, (-1, c)
        // that of column c.
        TCellaViewModel* e = f.Elementi().Trova(r, c);
        ASSERT_NE(e, nullptr);
        f.TapElemento(e->FViewModelId);
        ASSERT_TRUE(f.EditorAperto());
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
};

// ---- column editor

struct ColonnaHost {
    explicit ColonnaHost(TListino_GrigliaPrezzi* g, int c) {
        W.FOnChiudi = [this](bool s) { Chiusure.push_back(s); };
        W.resize(360, 280);
        W.show();
        W.Prepara(g, c);
    }
    TFrame_POS_GrigliaPrezzi_EditazioneColonna W;
    std::vector<bool> Chiusure;
};

TEST_F(POSGrigliaPrezzi, ColumnEditorOpensWithOneValueOrARange) {
    // Index 1 holds the single value 7 and index 2 the range 8-14; the two Prepara calls compare
    // these on the same editor.
    auto g = Griglia(2, {{1, 0}, {7, 0}, {8, 14}, {15, 0}});
    ColonnaHost h(g.get(), 1);
    EXPECT_FALSE(h.W.DueValoriVisibili());
    EXPECT_FALSE(h.W.ChkDueValori()->isChecked());
    EXPECT_EQ(h.W.EdtValoreUnico()->text(), u"7"_s);
    EXPECT_EQ(h.W.LblTitolo()->text(), g->GetTitoloPerColonna(1));
    h.W.Prepara(g.get(), 2);
    EXPECT_TRUE(h.W.DueValoriVisibili());
    EXPECT_EQ(h.W.EdtValoreA()->text(), u"8"_s);
    EXPECT_EQ(h.W.EdtValoreB()->text(), u"14"_s);
    EXPECT_TRUE(h.W.EliminaVisibile());
    kit_test::SalvaPng(&h.W, u"griglia_editor_colonna"_s);
    EXPECT_THROW(h.W.Prepara(nullptr, 0), Exception);
}

TEST_F(POSGrigliaPrezzi, ColumnEditorChecksValuesAgainstTheNeighbours) {
    // One attempt to save. Field a is the single value or the minimum, b the maximum, and b stays
    // empty for a single value. An empty messaggio with ok false means a refusal without a
    // detailed reason.
    struct Caso {
        const char* nome;
        int colonna;
        // The mode in which the editor is expected to open for that column; the test checks it and
        // does not switch it.
        bool due;
        QString a, b;
        bool ok;
        QString messaggio;
    };
    // Both neighbours are excluded. Column 1 lies between 1 and 15, so 10 passes while 1 and 20
    // fail. Column 3 lies between 15 and 30, so 16-29 is the widest range that passes, and 15 or
    // 31 at either end fails.
    const std::vector<Caso> casi = {
        {"single value below next", 1, false, u"10"_s, {}, true, {}},
        {"single value beyond next", 1, false, u"20"_s, {}, false,
         u"Il valore deve essere minore del valore nella colonna successiva (15)."_s},
        {"single value not above previous", 1, false, u"1"_s, {}, false,
         u"Il valore deve essere maggiore del valore nella colonna precedente (1)."_s},
        {"single value not a number", 1, false, u"7,5"_s, {}, false, {}},
        {"range ok", 3, true, u"16"_s, u"29"_s, true, {}},
        {"range max equal min", 3, true, u"16"_s, u"16"_s, false, u"Il valore \"max\" deve essere maggiore del valore \"min\"."_s},
        {"range empty max", 3, true, u"16"_s, u""_s, false, u"Il valore \"max\" non è valido."_s},
        {"range empty min", 3, true, u""_s, u"20"_s, false, u"Il valore \"min\" non è valido."_s},
        {"range max beyond next", 3, true, u"16"_s, u"31"_s, false,
         u"Il valore \"max\" deve essere minore del valore nella colonna successiva (30)."_s},
        {"range min not above previous", 3, true, u"15"_s, u"20"_s, false,
         u"Il valore \"min\" deve essere maggiore del valore nella colonna precedente (15)."_s},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Built again for each case, because an accepted one writes its values into the grid.
        auto g = Griglia(2, {{1, 0}, {7, 0}, {15, 0}, {22, 28}, {30, 0}});
        ColonnaHost h(g.get(), k.colonna);
        ASSERT_EQ(h.W.DueValoriVisibili(), k.due);
        if (k.due) {
            h.W.EdtValoreA()->setText(k.a);
            h.W.EdtValoreB()->setText(k.b);
        } else {
            h.W.EdtValoreUnico()->setText(k.a);
        }
        // Runs the check without closing, so the reason can be compared by itself before Chiudi
        // puts it in the dialog text.
        const auto c = h.W.ControllaValori();
        EXPECT_EQ(c.OK, k.ok);
        EXPECT_EQ(c.Messaggio, k.messaggio);
        // Emptied so that exactly one message can be expected from this case.
        Dialogo->Messaggi.clear();
        h.W.Chiudi(true);
        if (k.ok) {
            ASSERT_EQ(h.Chiusure, std::vector<bool>{true});
            int32_t v = 0, vb = 0;
            QString t;
            ASSERT_TRUE(g->LeggiColonna_RINOMINA(k.colonna, v, vb, t));
            EXPECT_EQ(v, k.a.toInt());
            // A single value is stored with 0 as its upper bound, the same form in which Griglia
            // creates it.
            EXPECT_EQ(vb, k.due ? k.b.toInt() : 0);
        } else {
            EXPECT_TRUE(h.Chiusure.empty());
            ASSERT_EQ(Dialogo->Messaggi.size(), 1);
            // The reason goes on a second line when there is one. For "7,5" there is none, so the
            // general sentence stands alone with no line break after it.
            EXPECT_EQ(Dialogo->Messaggi[0], u"Non è possibile salvare. Controllare i valori digitati."_s +
                                                (k.messaggio.isEmpty() ? QString() : u"\n"_s + k.messaggio));
        }
    }
}

TEST_F(POSGrigliaPrezzi, ColumnEditorSaveClearsTheCustomHeaderAndGlowsWrongEdits) {
    auto g = Griglia(1, {{1, 0}, {7, 0}, {15, 0}});
    // A custom header that the save must drop, since it was written for the old value 7.
    g->ImpostaColonna_DisplayText(1, u"Settimana"_s);
    ColonnaHost h(g.get(), 1);
    EXPECT_EQ(h.W.DisplayTextIniziale(), u"Settimana"_s);
    // Called for its effect on the edit: the check also turns the glow on, and the later valid
    // value turns it off.
    h.W.EdtValoreUnico()->setText(u"abc"_s);
    (void)h.W.ControllaValori();
    EXPECT_TRUE(h.W.Glow(h.W.EdtValoreUnico()));
    h.W.EdtValoreUnico()->setText(u"8"_s);
    h.W.SbtnSalva()->click();
    h.W.SbtnSalva()->click();  // a second tap while the first is pending is dropped
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !h.Chiusure.empty(); }));
    // Waits on after the first closing, so that a second one caused by the extra tap would have
    // time to show up in the list.
    kit_test::Attendi(120);
    EXPECT_EQ(h.Chiusure, std::vector<bool>{true});
    EXPECT_FALSE(h.W.Glow(h.W.EdtValoreUnico()));
    int32_t v = 0, vb = 0;
    QString t;
    ASSERT_TRUE(g->LeggiColonna_RINOMINA(1, v, vb, t));
    EXPECT_EQ(v, 8);
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(POSGrigliaPrezzi, ColumnEditorInsertsAndDeletesButNeverTheLastColumn) {
    auto g = Griglia(2, {{1, 0}, {2, 0}});
    (void)g->ScriviCella(0, 0, true, Currency::FromInt64(5));
    {
        ColonnaHost h(g.get(), 0);
        h.W.SbtnAggiungi()->click();
        EXPECT_EQ(h.Chiusure, std::vector<bool>{false});
    }
    ASSERT_EQ(g->Colonne_Numero(), 3);
    // Starts as true, so the false expected below has to come from the read.
    bool e = true;
    // The insertion took index 0 with an empty cell and pushed the marked column to index 1.
    EXPECT_EQ(Prezzo(*g, 0, 0, &e), Currency());
    EXPECT_FALSE(e);
    EXPECT_EQ(Prezzo(*g, 0, 1, &e), Currency::FromInt64(5));
    EXPECT_TRUE(e);
    {
        ColonnaHost h(g.get(), 1);
        h.W.SbtnAggiungiDopo()->click();
    }
    ASSERT_EQ(g->Colonne_Numero(), 4);
    // Inserting after column 1 puts the new one at index 2, so the marked column keeps its place.
    EXPECT_EQ(Prezzo(*g, 0, 1), Currency::FromInt64(5));
    {
        // Asked first: No keeps the column.
        ColonnaHost h(g.get(), 1);
        h.W.SbtnElimina()->click();
        EXPECT_TRUE(h.Chiusure.empty());
        ASSERT_EQ(Dialogo->Domande.size(), 1);
        EXPECT_TRUE(Dialogo->Domande[0].startsWith(u"Si desidera eliminare la colonna \""_s)) << Dialogo->Domande[0].toStdString();
    }
    ASSERT_EQ(g->Colonne_Numero(), 4);
    Dialogo->Risposta = true;
    {
        // With the answer now Yes the marked column itself is removed. As with an insertion, the
        // editor closes with false although the grid has changed.
        ColonnaHost h(g.get(), 1);
        h.W.SbtnElimina()->click();
        EXPECT_EQ(h.Chiusure, std::vector<bool>{false});
    }
    ASSERT_EQ(g->Colonne_Numero(), 3);
    auto uno = Griglia(1, {{1, 0}});
    ColonnaHost h(uno.get(), 0);
    EXPECT_FALSE(h.W.EliminaVisibile());
    // click() also works on a hidden button as long as it is enabled, so this reaches the guard
    // behind the hidden control: a message, no closing and the column still there.
    h.W.SbtnElimina()->click();
    EXPECT_EQ(uno->Colonne_Numero(), 1);
    EXPECT_TRUE(h.Chiusure.empty());
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Non è possibile eliminare l'ultima colonna."_s});
}

TEST_F(POSGrigliaPrezzi, ColumnEditorPageSwitchAndEscape) {
    auto g = Griglia(1, {{1, 0}, {2, 0}});
    ColonnaHost h(g.get(), 1);
    h.W.SbtnCambiaPagina()->click();
    // A second click straight after the first must not lead back to the values; the wait gives
    // both time to act.
    h.W.SbtnCambiaPagina()->click();
    kit_test::Attendi(150);
    EXPECT_TRUE(h.W.PaginaComandiAttiva());
    kit_test::SalvaPng(&h.W, u"griglia_editor_colonna_comandi"_s);
    // Preparing again returns to the values page, whatever page was open before.
    h.W.Prepara(g.get(), 1);
    EXPECT_FALSE(h.W.PaginaComandiAttiva());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the edit, so the result does not depend on which widget has the keyboard
    // focus.
    QCoreApplication::sendEvent(h.W.EdtValoreUnico(), &esc);
    EXPECT_EQ(h.Chiusure, std::vector<bool>{false});
}

// ---- drawn grid

TEST_F(POSGrigliaPrezzi, DrawsHeadersAndCellsAtTheirPlaces) {
    auto g = Griglia(3, Giorni(7));
    (void)g->ScriviCella(1, 2, true, Currency::FromInt64(12));
    auto f = Frame(g.get());
    // Three row headers, then for each of the 7 columns one header and 3 cells: 3 + 7 * 4 = 31
    // elements.
    EXPECT_EQ(f->Elementi().Count(), 3 + 7 * (1 + 3));
    EXPECT_EQ(f->OffsetSinistro(), 188);
    // Columns are 80 wide and rows 40 high, after 188 on the left for the row headers and 56 on
    // top for the column headers: 748 by 176 here.
    EXPECT_EQ(f->Tabella()->size(), QSize(80 * 7 + 188, 40 * 3 + 56));
    const TCellaViewModel* c = f->Elementi().Trova(1, 2);
    ASSERT_NE(c, nullptr);
    // Column 2 starts at 188 + 2 * 80 = 348 and row 1 at 56 + 40 = 96. A margin of 4 on each side
    // gives 352 and 100, and leaves 72 by 32 of the 80 by 40 slot.
    EXPECT_EQ(c->FRect, QRect(188 + 160 + 4, 100, 72, 32));
    EXPECT_EQ(c->FText, u"12"_s);
    EXPECT_EQ(c->FHint, u"Tocca per modificare il valore per %1, \"%2\"."_s.arg(g->GetTitoloPerColonna(2),
                                                                                  g->GetTitoloPerRiga_InFunzioneDiUdM(1, false)));
    const TCellaViewModel* rh = f->Elementi().Trova(2, -1);
    ASSERT_NE(rh, nullptr);
    // A row header has no vertical margin: row 2 starts at 56 + 2 * 40 = 136 and takes the full
    // 40. It is 180 wide, which leaves 8 before the cells.
    EXPECT_EQ(rh->FRect, QRect(0, 136, 180, 40));

    // One empty row: no row headers, cells from 12.
    auto vuota = Griglia(1, Giorni(3));
    // A row with no text and the bounds -1 and 0 counts as empty.
    vuota->ImpostaRiga(0, QString(), -1, 0, QString());
    f->PreparaDa(vuota.get());
    EXPECT_EQ(f->OffsetSinistro(), 12);
    EXPECT_EQ(f->Elementi().Count(), 3 * 2);
    // The left offset of 12 plus the cell margin of 4.
    EXPECT_EQ(f->Elementi().Trova(0, 0)->FRect.left(), 16);
    f->PrimaDiChiamareFree();
}

TEST_F(POSGrigliaPrezzi, ALongAmountStaysInsideItsCell) {
    auto g = Griglia(2, Giorni(3));
    (void)g->ScriviCella(0, 1, true, Currency::FromUnitsAndTenThousandths(123456, 7891));
    (void)g->ScriviCella(1, 1, true, Currency::FromInt64(12));
    auto f = Frame(g.get());
    const TCellaViewModel* lungo = f->Elementi().Trova(0, 1);
    // Guards the test itself: with a short text the checks below would pass without showing
    // anything about long amounts.
    ASSERT_GT(lungo->FText.size(), 9);
    QImage img(f->Tabella()->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before the table is rendered into it.
    img.fill(Qt::magenta);
    f->Tabella()->render(&img);
    // The gaps of 4 on each side of the cell keep the table's background: nothing spills there.
    const QRect r = lungo->FRect;
    // Taken diagonally outside the top left corner, within the gap of 4, where only the background
    // should be.
    const QRgb sfondo = img.pixel(r.left() - 2, r.top() - 2);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x : {r.left() - 3, r.left() - 2, r.left() - 1, r.right() + 1, r.right() + 2, r.right() + 3})
            ASSERT_EQ(img.pixel(x, y), sfondo) << x << "," << y;
    // The text is drawn whole: ink inside the cell, none on its two outer pixel columns (a text
    // cut at the cell's edges would reach them).
    auto inchiostro = [&](int x0, int x1) {
        // Looks for a pixel darker than the limit of 160 over the full height of the cell, with
        // both x0 and x1 included.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = x0; x <= x1; ++x)
                if (QColor(img.pixel(x, y)).lightness() < 160) return true;
        return false;
    };
    // Checked first, because a cell with no text at all would also pass the two edge checks that
    // follow.
    EXPECT_TRUE(inchiostro(r.left(), r.right()));
    EXPECT_FALSE(inchiostro(r.left(), r.left() + 1));
    EXPECT_FALSE(inchiostro(r.right() - 1, r.right()));
    kit_test::SalvaPng(f.get(), u"griglia_importo_lungo"_s);
}

TEST_F(POSGrigliaPrezzi, RowLegendIsEditedAndADuplicateRefused) {
    auto g = Griglia(3, Giorni(3));
    g->ImpostaRiga_DisplayText(0, u"Prima fila"_s);
    auto f = Frame(g.get());
    TCellaViewModel* rh = f->Elementi().Trova(1, -1);
    f->TapElemento(rh->FViewModelId);
    ASSERT_TRUE(f->EditorAperto());
    EXPECT_EQ(f->TitoloEditor()->text(), u"Riga 2"_s);
    EXPECT_TRUE(f->OpacoVisibile());
    // Differs from the legend of row 0 only in case and outer spaces, and still counts as a
    // duplicate; the editor stays open and glows.
    f->EditEditor()->setText(u" prima FILA "_s);
    f->PulsanteSalva()->click();
    EXPECT_TRUE(f->EditorAperto());
    EXPECT_TRUE(f->GlowEditor());
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"La legenda è già utilizzata per identificare un riga diversa."_s});
    // Spaces alone are trimmed to nothing and refused as a missing legend.
    f->EditEditor()->setText(u"   "_s);
    f->PulsanteSalva()->click();
    EXPECT_EQ(Dialogo->Messaggi.last(), u"E' necessario digitare una legenda per identificare la riga."_s);
    f->EditEditor()->setText(u" Seconda "_s);
    f->PulsanteSalva()->click();
    EXPECT_FALSE(f->EditorAperto());
    EXPECT_FALSE(f->OpacoVisibile());
    // Stored without the outer spaces; the drawn header is compared with the title the grid builds
    // from it.
    EXPECT_EQ(g->Righe_Array()[1].DisplayText, u"Seconda"_s);
    EXPECT_EQ(f->Elementi().Trova(1, -1)->FText, g->GetTitoloPerRiga_InFunzioneDiUdM(1, true));

    // Rows locked by the host: the explanation instead.
    f->FConsentiEditazioneRiga = false;
    f->FModificaRighe_Text = u"Usa Settori e File."_s;
    f->TapElemento(f->Elementi().Trova(0, -1)->FViewModelId);
    EXPECT_FALSE(f->EditorAperto());
    EXPECT_EQ(Dialogo->Messaggi.last(), g->GetTitoloPerRiga_InFunzioneDiUdM(0, true) + u"\nUsa Settori e File."_s);
}

TEST_F(POSGrigliaPrezzi, CellTextIsReadUnderItalianSettingsAndEmptyMakesItAbsent) {
    auto g = Griglia(2, Giorni(3));
    (void)g->ScriviCella(0, 1, true, Currency::FromInt64(9));
    auto f = Frame(g.get(), Quale::lgq_FileXDateSpeciali);
    ApriCella(*f, 0, 0);
    // Asks whether the button would show inside its callout; the grid of special dates does not
    // offer the division.
    EXPECT_FALSE(f->PulsanteDividi()->isVisibleTo(f->EditorCallout()));
    // A point is taken as the decimal sign even with the Italian locale, so this is stored as
    // 12.5000 and not as 125.
    f->EditEditor()->setText(u"12.5"_s);
    f->PulsanteSalva()->click();
    EXPECT_FALSE(f->EditorAperto());
    bool e = false;
    EXPECT_EQ(Prezzo(*g, 0, 0, &e), Currency::FromUnitsAndTenThousandths(12, 5000));
    EXPECT_TRUE(e);
    EXPECT_EQ(f->Elementi().Trova(0, 0)->FText, g->FmtValoreCella(0, 0, false, true));

    ApriCella(*f, 0, 1);
    EXPECT_EQ(f->EditEditor()->text(), u"9"_s);
    // Saving an empty text makes the cell absent, which is not the same as a price of zero; the
    // drawn text becomes empty too.
    f->EditEditor()->clear();
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f->EditEditor(), &invio);
    EXPECT_FALSE(f->EditorAperto());
    EXPECT_EQ(Prezzo(*g, 0, 1, &e), Currency());
    EXPECT_FALSE(e);
    EXPECT_TRUE(f->Elementi().Trova(0, 1)->FText.isEmpty());

    // Not a number: the editor stays open with the message.
    ApriCella(*f, 1, 0);
    f->EditEditor()->setText(u"1,2,3"_s);
    f->PulsanteSalva()->click();
    EXPECT_TRUE(f->EditorAperto());
    EXPECT_EQ(Dialogo->Messaggi.last(), u"E' necessario digitare un valore numerico valido."_s);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape drops the invalid text, and the cell stays as absent as it was before the edit.
    QCoreApplication::sendEvent(f->EditEditor(), &esc);
    EXPECT_FALSE(f->EditorAperto());
    EXPECT_EQ(Prezzo(*g, 1, 0, &e), Currency());
    EXPECT_FALSE(e);
}

TEST_F(POSGrigliaPrezzi, DivideToggleTurnsSeventyIntoTenAndIsRemembered) {
    auto g = Griglia(2, Giorni(8));
    auto f = Frame(g.get());
    // Column index 6 is day 7, hence the "/7" on the toggle.
    ApriCella(*f, 0, 6);
    ASSERT_TRUE(f->DividiOfferto());
    EXPECT_EQ(f->DividiNumeroGG(), 7);
    EXPECT_EQ(f->PulsanteDividi()->text(), u"/7"_s);
    EXPECT_FALSE(f->PulsanteDividi()->isChecked());
    f->EditEditor()->setText(u"70"_s);
    f->PulsanteSalva()->click();
    // The toggle is offered but not pressed, so the typed 70 is stored as it is.
    EXPECT_EQ(Prezzo(*g, 0, 6), Currency::FromInt64(70));

    ApriCella(*f, 1, 6);
    f->PulsanteDividi()->click();
    EXPECT_TRUE(f->PulsanteDividi()->isChecked());
    f->EditEditor()->setText(u"70"_s);
    kit_test::SalvaPng(f.get(), u"griglia_editor_cella"_s);
    f->PulsanteSalva()->click();
    // With the toggle pressed the typed amount is the total for the period: 70 / 7 = 10 is what
    // the cell stores and shows.
    EXPECT_EQ(Prezzo(*g, 1, 6), Currency::FromInt64(10));
    EXPECT_EQ(f->Elementi().Trova(1, 6)->FText, u"10"_s);

    // Another grid frame opens with the toggle pressed; 10 over 3 days rounds at four decimals.
    auto g2 = Griglia(1, Giorni(3));
    auto f2 = Frame(g2.get());
    ApriCella(*f2, 0, 2);
    EXPECT_TRUE(f2->PulsanteDividi()->isChecked());
    f2->EditEditor()->setText(u"10"_s);
    f2->PulsanteSalva()->click();
    // Index 2 is day 3, and 10 / 3 is kept as 3.3333.
    EXPECT_EQ(Prezzo(*g2, 0, 2), Currency::FromUnitsAndTenThousandths(3, 3333));

    // Not in a grid of periods.
    auto f3 = Frame(g2.get(), Quale::lgq_FileXDateSpeciali);
    // Same grid and same column as before; only the kind passed to the frame differs, and it takes
    // the division away.
    ApriCella(*f3, 0, 2);
    EXPECT_FALSE(f3->DividiOfferto());
}

TEST_F(POSGrigliaPrezzi, ATapRightAfterAScrollIsIgnored) {
    // 31 columns and 30 rows make a table of 2668 by 1256, larger than the frame of 900 by 560, so
    // there is something to scroll.
    auto g = Griglia(30, Giorni(31));
    auto f = Frame(g.get());
    // Lets the time after the first drawing run out, so that the refusal below can come only from
    // the scroll.
    kit_test::Attendi(350);
    f->ScrollArea()->verticalScrollBar()->setValue(120);
    const TCellaViewModel* e = f->Elementi().Trova(8, 3);
    f->TapElemento(e->FViewModelId);
    EXPECT_FALSE(f->EditorAperto());
    kit_test::Attendi(320);
    // A real click on the drawn table, where the cell now is.
    kit_test::Tap(f->Tabella(), e->FRect.center());
    ASSERT_TRUE(f->EditorAperto());
    EXPECT_EQ(f->ElementoInEditazione(), e);
    EXPECT_EQ(f->TitoloEditor()->text(), g->GetTitoloPerCella(8, 3));
    // The callout sits above the cell, on the window.
    const QRect cella = f->RettangoloNelFrame(e);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 means that the callout
    // touches the cell with no gap.
    EXPECT_EQ(f->EditorCallout()->geometry().bottom() + 1, cella.top());
    f->sbtnEditorCella_AnnullaClick();
    EXPECT_FALSE(f->EditorAperto());
    // Ids that belong to no element are ignored without opening anything.
    f->TapElemento(0);
    f->TapElemento(999999999);
    EXPECT_FALSE(f->EditorAperto());
}

TEST_F(POSGrigliaPrezzi, ColumnHeadersOpenTheColumnEditorOrExplainTheLock) {
    auto g = Griglia(2, {{1, 0}, {7, 0}, {15, 0}});
    auto f = Frame(g.get());
    TCellaViewModel* h = f->Elementi().Trova(-1, 1);
    f->TapElemento(h->FViewModelId);
    ASSERT_TRUE(f->EditorColonnaAperto());
    ASSERT_NE(f->EditorColonna(), nullptr);
    kit_test::SalvaPng(f.get(), u"griglia_con_editor_colonna"_s);
    // 10 fits between the neighbours 1 and 15, so the closing below saves it and the header is
    // drawn again.
    f->EditorColonna()->EdtValoreUnico()->setText(u"10"_s);
    f->EditorColonna()->Chiudi(true);
    EXPECT_FALSE(f->EditorColonnaAperto());
    EXPECT_FALSE(f->OpacoVisibile());
    EXPECT_EQ(f->Elementi().Trova(-1, 1)->FText, g->GetTitoloPerColonna(1));
    EXPECT_EQ(g->Colonne_Array()[1].Valore, 10);

    // An insertion redraws the whole grid.
    f->TapElemento(f->Elementi().Trova(-1, 0)->FViewModelId);
    f->EditorColonna()->SbtnAggiungiDopo()->click();
    EXPECT_EQ(g->Colonne_Numero(), 4);
    // Two row headers plus four columns of one header and two cells: 2 + 4 * 3 = 14. The editor
    // reports false after an insertion, so the frame cannot rely on that flag to decide whether to
    // redraw.
    EXPECT_EQ(f->Elementi().Count(), 2 + 4 * 3);

    auto speciale = Griglia(1, {{2207, 0}});
    speciale->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale);
    f->FConsentiEditazioneColonna = false;
    f->PreparaDa(speciale.get());
    f->TapElemento(f->Elementi().Trova(-1, 0)->FViewModelId);
    EXPECT_FALSE(f->EditorColonnaAperto());
    ASSERT_FALSE(Dialogo->Messaggi.isEmpty());
    EXPECT_TRUE(Dialogo->Messaggi.last().endsWith(u"\nModifica non consentita."_s));
    // The title must come before the line break; an empty one would make the message start with
    // it.
    EXPECT_FALSE(Dialogo->Messaggi.last().startsWith(u"\n"_s));
}

TEST_F(POSGrigliaPrezzi, PulisciValoriEmptiesEveryCellOnShow) {
    auto g = Griglia(2, Giorni(2));
    (void)g->ScriviCella(1, 1, true, Currency::FromInt64(4));
    auto f = Frame(g.get());
    EXPECT_FALSE(f->Elementi().Trova(1, 1)->FText.isEmpty());
    // Clears the grid as well as the drawn texts, so the prices are gone from the caller's object
    // too.
    f->PulisciValori();
    bool e = true;
    EXPECT_EQ(Prezzo(*g, 1, 1, &e), Currency());
    EXPECT_FALSE(e);
    EXPECT_TRUE(f->Elementi().Trova(1, 1)->FText.isEmpty());
}

TEST_F(POSGrigliaPrezzi, GridClipboardPastesOnlyIntoTheSameKind) {
    auto g = Griglia(2, Giorni(3));
    (void)g->ScriviCella(0, 0, true, Currency::FromInt64(3));
    TListino_CopiaIncolla_GrigliaPrezzi::Copy(Quale::lgq_FileXGiorni, g.get());
    (void)g->ScriviCella(0, 0, true, Currency::FromInt64(99));  // the copy is a copy
    auto altra = Griglia(1, Giorni(1));
    EXPECT_FALSE(TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(Quale::lgq_FileXDateSpeciali));
    // A paste of another kind returns false and leaves the target with its single column.
    EXPECT_FALSE(TListino_CopiaIncolla_GrigliaPrezzi::Paste(Quale::lgq_FileXDateSpeciali, altra.get()));
    EXPECT_EQ(altra->Colonne_Numero(), 1);
    EXPECT_TRUE(TListino_CopiaIncolla_GrigliaPrezzi::Paste(Quale::lgq_FileXGiorni, altra.get()));
    // A paste replaces the size of the target along with its prices: one column becomes three.
    EXPECT_EQ(altra->Colonne_Numero(), 3);
    EXPECT_EQ(Prezzo(*altra, 0, 0), Currency::FromInt64(3));
    // Copying with the unspecified kind leaves nothing to paste, not even for the kind copied
    // earlier.
    TListino_CopiaIncolla_GrigliaPrezzi::Copy(Quale::lgq_NonSpecificato, g.get());
    EXPECT_FALSE(TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(Quale::lgq_NonSpecificato));
    EXPECT_FALSE(TListino_CopiaIncolla_GrigliaPrezzi::CanPaste(Quale::lgq_FileXGiorni));
}

}  // namespace POS_GrigliaPrezzi_Test_detail

namespace POS_GrigliaPrezzi_Test_detail {

TEST_F(POSGrigliaPrezzi, FixedPriceUnitComboCallsBackOnlyOnTheOperatorsNewPicks) {
    QComboBox cb;
    using U = TPrezzoUdM_Enum;
    // The order of this list is the order of the entries in the combo box, so index 1 is
    // pudm_Pezzo.
    TComboBoxController_PrezzoUdM c(&cb, {U::pudm_Giorno, U::pudm_Pezzo, U::pudm_Ora, U::pudm_MezzaGiornata, U::pudm_NonSpecificato});
    ASSERT_EQ(cb.count(), 5);
    EXPECT_EQ(cb.itemText(0), u"al giorno"_s);
    EXPECT_EQ(cb.itemText(1), u"totali"_s);
    EXPECT_EQ(cb.itemText(2), u"all'ora"_s);
    EXPECT_EQ(cb.itemText(3), u"per 1/2 giornata"_s);
    EXPECT_EQ(cb.itemText(4), u"Non specificato"_s);
    std::vector<U> scelte;
    c.FOnUserSelect = [&](U v) { scelte.push_back(v); };
    // A selection made by the program does not call back, which the empty list below confirms.
    EXPECT_TRUE(c.Seleziona(U::pudm_Ora));
    U letto = U::pudm_NonSpecificato;
    ASSERT_TRUE(c.LeggiSelezionato(letto));
    EXPECT_EQ(letto, U::pudm_Ora);
    EXPECT_TRUE(scelte.empty());
    // Emitted by hand to act as the operator's pick. The repeated 1 is dropped as no change, so
    // three signals give two calls.
    Q_EMIT cb.activated(1);
    Q_EMIT cb.activated(1);
    Q_EMIT cb.activated(0);
    EXPECT_EQ(scelte, (std::vector<U>{U::pudm_Pezzo, U::pudm_Giorno}));
    c.Deseleziona();
    EXPECT_FALSE(c.LeggiSelezionato(letto));
    TComboBoxController_PrezzoUdM solo(&cb, {U::pudm_Pezzo});
    // A unit missing from the list is refused, and the combo box is left with no current entry.
    EXPECT_FALSE(solo.Seleziona(U::pudm_Giorno));
    EXPECT_EQ(cb.currentIndex(), -1);
    c.PrimaDiChiamareFree();
    solo.PrimaDiChiamareFree();
}

}  // namespace POS_GrigliaPrezzi_Test_detail
