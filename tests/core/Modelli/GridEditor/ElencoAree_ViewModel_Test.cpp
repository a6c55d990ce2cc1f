/*
 * Checks the list of beaches shown for a topology: which beaches get a row, what each row shows,
 * and how beaches are added and deleted through it. The tests build a topology in memory, have the
 * factory turn its beaches into rows, and compare texts, colours and counts with literal values.
 * Deletion runs in steps: row ids are turned into beach ids, and these are then removed from the
 * topology. The view model is a snapshot, so a change to the beaches shows only in a list created
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "Modelli/GridEditor/ElencoAree_ViewModel_Unit.h"
#include "GridEditorFixture.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Adds a beach without sectors to the topology, which becomes its owner. The pointer returned is
// for looking only and must not outlive the topology.
TSpiaggia* Aggiungi(TTopologia& a_t, const QString& a_id, const QString& a_codice, const QString& a_nome, int a_versione) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Codice = a_codice;
    s->Nome = a_nome;
    s->VersioneEditor = a_versione;
    // Taken before the move, because s is null once its beach has been handed over.
    TSpiaggia* raw = s.get();
    EXPECT_TRUE(a_t.Spiagge()->Add(std::move(s)));
    return raw;
}

}  // namespace

// The beaches go in with Zeta before Alfa, so the expected order can come only from sorting, not
// from insertion.
TEST(ElencoAree, OnlyGridEditorBeachesAreListedSortedByName) {
    TTopologia t;
    Aggiungi(t, u"{V0}"_s, u"O"_s, u"Vecchia"_s, 0);
    Aggiungi(t, u"{V1}"_s, u"P"_s, u"Precedente"_s, 1);
    Aggiungi(t, u"{G2}"_s, u"Z"_s, u"Zeta"_s, 2);
    Aggiungi(t, u"{G1}"_s, u"A"_s, u"Alfa"_s, 2);
    const auto vm = TElencoAree_ViewModel_Factory::CreateVM(t.Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid);
    ASSERT_EQ(vm->Count(), 2);
    const auto righe = vm->ToArray();
    EXPECT_EQ(righe[0]->Text(), u"A  |  Alfa"_s);
    // The cast is unchecked: it relies on the factory filling this list with rows of this type
    // alone.
    EXPECT_EQ(static_cast<TElencoAree_Row_ViewModel*>(righe[0])->FSpiaggiaId, u"{G1}"_s);
    EXPECT_EQ(righe[0]->UserData_String(), u"{G1}"_s);
    EXPECT_EQ(righe[1]->Text(), u"Z  |  Zeta"_s);
    // Editor versions 0 and 1 both count as the previous editor, hence 2 of the 4 beaches. A null
    // beach list gives an empty view model rather than an error.
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateVM(t.Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorPrecedente)->Count(), 2);
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateVM(t.Spiagge(), TFiltroQualeEditor_Enum::fqe_Tutti)->Count(), 4);
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateVM(nullptr, TFiltroQualeEditor_Enum::fqe_Tutti)->Count(), 0);

    // With no beach of version 2 the grid filter gives an empty list; it does not fall back to the
    // older ones.
    TTopologia soloVecchie;
    Aggiungi(soloVecchie, u"{V0}"_s, u"O"_s, u"Vecchia"_s, 0);
    Aggiungi(soloVecchie, u"{V1}"_s, u"P"_s, u"Precedente"_s, 1);
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateVM(soloVecchie.Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid)->Count(), 0);
}

TEST(ElencoAree, RowTextBadgeAndCountsLine) {
    struct Caso {
        const char16_t* codice;
        const char16_t* nome;
        const char16_t* testo;
        const char16_t* badge;
    };
    // The separator appears only when code and name are both present. The badge is the first
    // letter of the code, so "BX" gives "B", and it stays empty without a code even if there is a
    // name.
    for (const Caso& c : {Caso{u"A", u"Lido", u"A  |  Lido", u"A"}, Caso{u"", u"Lido", u"Lido", u""},
                          Caso{u"BX", u"", u"BX", u"B"}, Caso{u"", u"", u"", u""}}) {
        TSpiaggia s;
        s.Codice = QString::fromUtf16(c.codice);
        s.Nome = QString::fromUtf16(c.nome);
        const auto r = TElencoAree_ViewModel_Factory::CreateRowVM(&s);
        EXPECT_EQ(r->Text(), QString::fromUtf16(c.testo));
        EXPECT_EQ(r->Color_Text(), QString::fromUtf16(c.badge));
        // The colour of a beach whose Colore was never set; a colour of its own replaces it, as
        // checked below.
        EXPECT_EQ(r->Color(), 0xFF1E90FFu);
        EXPECT_EQ(r->Color_Shape(), TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
        // A beach without sectors (a new one of the list's own add command).
        EXPECT_EQ(r->Detail(), u"VUOTO"_s);
    }
    TSpiaggia colorata;
    colorata.Colore = 0xFF00AA00;
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateRowVM(&colorata)->Color(), 0xFF00AA00u);

    // An older-editor beach: sectors and spots.
    TSpiaggia vecchia;
    auto settore = std::make_unique<TSettore>();
    settore->Add(GridEditorFixture::Visibile(1, 2, 1, u"1"_s, 11));
    settore->Add(GridEditorFixture::Visibile(2, 3, 1, u"2"_s, 11));
    vecchia.Settori()->Add(std::move(settore));
    EXPECT_EQ(TElencoAree_ViewModel_Factory::DettaglioRiga(&vecchia), u"1 gruppo  |  2 posti"_s);
    // An empty sector still counts as a group: the groups go from 1 to 2, with the plural word,
    // while the spots stay at 2.
    vecchia.Settori()->Add(std::make_unique<TSettore>());
    EXPECT_EQ(TElencoAree_ViewModel_Factory::DettaglioRiga(&vecchia), u"2 gruppi  |  2 posti"_s);

    // A grid-editor beach: the counts per kind.
    const auto t = GridEditorFixture::CreaTopologia();
    const TSpiaggia* grid = t->Spiagge()->Find(GridEditorFixture::kSpiaggiaId);
    EXPECT_EQ(TElencoAree_ViewModel_Factory::DettaglioRiga(grid), grid->ContaElementi()->ToString_PerInsiemeTipo());
    EXPECT_FALSE(TElencoAree_ViewModel_Factory::DettaglioRiga(grid).isEmpty());
}

TEST(ElencoAree, ABackgroundPictureReplacesTheBadgeAndAnUnreadableOneDoesNot) {
    // The directory and the picture in it are removed when dir goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    const QString png = dir.filePath(u"sfondo.png"_s);
    ASSERT_TRUE(img.save(png));
    TSpiaggia s;
    s.Codice = u"A"_s;
    s.ImmagineDiSfondoPercorsoENome = png;
    auto r = TElencoAree_ViewModel_Factory::CreateRowVM(&s);
    ASSERT_NE(r->Bitmap(), nullptr);
    // With a picture loaded the shape turns from circle to rectangle, and badge text and colour
    // are cleared so that nothing competes with the bitmap.
    EXPECT_EQ(r->Color_Shape(), TQBX_ListViewColorShape_Enum::ListViewColorShape_Rect);
    EXPECT_TRUE(r->Color_Text().isEmpty());
    EXPECT_EQ(r->Color(), 0u);

    // No file of this name was saved, so loading fails and the row goes back to the badge and the
    // default colour.
    s.ImmagineDiSfondoPercorsoENome = dir.filePath(u"manca.png"_s);
    r = TElencoAree_ViewModel_Factory::CreateRowVM(&s);
    EXPECT_EQ(r->Bitmap(), nullptr);
    EXPECT_EQ(r->Color_Text(), u"A"_s);
    EXPECT_EQ(r->Color(), 0xFF1E90FFu);
}

TEST(ElencoAree, AddingABeachSuggestsCodeAndNameUpToTheLimit) {
    TTopologia t;
    QString messaggio;
    TSpiaggia* prima = TElencoAree_Operazioni::AggiungiSpiaggia(&t, messaggio);
    ASSERT_NE(prima, nullptr);
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(prima->Codice, u"A"_s);
    EXPECT_EQ(prima->Nome, u"Spiaggia principale"_s);
    EXPECT_EQ(prima->VersioneEditor, 0);
    EXPECT_EQ(prima->Larghezza, 100.0f);
    // The length of a GUID in text form with braces: 32 hex digits, 4 hyphens and 2 braces.
    EXPECT_EQ(prima->Id.size(), 38);
    // Editor version 0: the next rebuild of the list leaves it out.
    EXPECT_EQ(TElencoAree_ViewModel_Factory::CreateVM(t.Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid)->Count(), 0);
    while (t.Spiagge()->Count() < 10) ASSERT_NE(TElencoAree_Operazioni::AggiungiSpiaggia(&t, messaggio), nullptr);
    // The loop above stopped at 10 beaches, so this is the eleventh: it returns null, fills the
    // message and leaves the count at 10.
    EXPECT_EQ(TElencoAree_Operazioni::AggiungiSpiaggia(&t, messaggio), nullptr);
    EXPECT_EQ(messaggio, u"Non è possibile aggiungere ulteriori spiagge."_s);
    EXPECT_EQ(t.Spiagge()->Count(), 10);
    EXPECT_EQ(TElencoAree_Operazioni::AggiungiSpiaggia(nullptr, messaggio), nullptr);
}

TEST(ElencoAree, DeletionQuestionsAndDeletingBeaches) {
    auto t = GridEditorFixture::CreaTopologia();
    // The fixture already holds one beach of version 2 and one of version 1. With the two added
    // here the topology has 4 beaches, and the grid filter lists 3.
    Aggiungi(*t, u"{VUOTA}"_s, QString(), QString(), 2);
    Aggiungi(*t, u"{TERZA}"_s, u"T"_s, u"Terza"_s, 2);
    const auto vm = TElencoAree_ViewModel_Factory::CreateVM(t->Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid);
    ASSERT_EQ(vm->Count(), 3);
    // Finds the row id for a beach id, since the operations take row ids. It gives 0 when no row
    // matches, a value that SpiaggiaIdDiRighe skips.
    const auto trova = [&](const QString& a_id) {
        for (auto* r : vm->ToArray())
            if (static_cast<TElencoAree_Row_ViewModel*>(r)->FSpiaggiaId == a_id) return r->ViewModelId();
        return 0;
    };
    const TSpiaggia* lido = t->Spiagge()->Find(GridEditorFixture::kSpiaggiaId);
    EXPECT_EQ(TElencoAree_Operazioni::DomandaElimina(t.get(), vm.get(), {trova(GridEditorFixture::kSpiaggiaId)}),
              QStringLiteral("Si desidera eliminare la spiaggia \"Spiaggia Lido Codice: L, Spazi: %1.\" ? Verranno "
                             "eliminate anche le prenotazioni.")
                  .arg(lido->NumeroTotaleDiCelleVisibili()));
    // Without name, code and sectors the question uses fixed wording in place of each.
    EXPECT_EQ(TElencoAree_Operazioni::DomandaElimina(t.get(), vm.get(), {trova(u"{VUOTA}"_s)}),
              u"Si desidera eliminare la spiaggia \"Spiaggia senza nome, vuota.\" ? Verranno eliminate anche le prenotazioni."_s);
    const QList<int32_t> tutte{trova(GridEditorFixture::kSpiaggiaId), trova(u"{VUOTA}"_s), trova(u"{TERZA}"_s)};
    // With more than one row the question gives only their number, not their names.
    EXPECT_EQ(TElencoAree_Operazioni::DomandaElimina(t.get(), vm.get(), tutte),
              u"Si desidera eliminare 3 spiagge ? Verranno eliminate anche le prenotazioni."_s);
    EXPECT_TRUE(TElencoAree_Operazioni::DomandaElimina(t.get(), vm.get(), {}).isEmpty());

    const int prima = t->Spiagge()->Count();
    // Row ids that match no row are dropped silently: of the four passed, one beach id comes back.
    const QStringList ids = TElencoAree_Operazioni::SpiaggiaIdDiRighe(vm.get(), {trova(u"{VUOTA}"_s), 0, -1, 99999});
    EXPECT_EQ(ids, QStringList{u"{VUOTA}"_s});
    // The result lists only the beaches really removed, so the unknown id is missing from it and
    // the count falls by exactly one.
    EXPECT_EQ(TElencoAree_Operazioni::EliminaSpiagge(t.get(), ids + QStringList{u"{NESSUNA}"_s}), ids);
    EXPECT_EQ(t->Spiagge()->Count(), prima - 1);
    EXPECT_EQ(t->Spiagge()->Find(u"{VUOTA}"_s), nullptr);
}
