/*
 * Checks the day's lists on a small set of bookings with known answers: the free and occupied
 * table, the occupied spots and the guest list, then the HTML and CSV made from them. Lists are
 * built from the fixture's FList and beach, then handed to the page and CSV helpers. Output is
 * checked twice, byte by byte against stored files and by having Python parse it back, so python3
 * must be on the path. Tabella also compares every spot with the occupancy whenever a test builds
 * a table through it. The tests near the end cover spacer rows, escaping and failed saves.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "../ElenchiDelGiorno_Fixture.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"

using namespace Qt::StringLiterals;

namespace ElenchiDelGiorno_Test_detail {

using ElenchiDelGiorno_Fixture::ElenchiTest;
using prenotazione_test::D;
using Q = TTabellaCelleLibereOccupate_Quale_Enum;
using P = TElencoDelGiorno_Pagina;

// A file that cannot be opened gives the same empty result as an empty file, so callers that need
// the file must check for empty bytes themselves.
QByteArray ReadAll(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the script with the arguments in sys.argv from index 1 and reads its standard output as
// JSON. A failed run is recorded but does not stop the test: the caller gets an empty object and
// its own checks fail next.
QJsonValue RunPython(const QString& a_script, const QStringList& a_args) {
    QProcess p;
    // Arguments go as a list without a shell, so a path with blanks such as "Posti occupati.csv"
    // needs no quoting.
    p.start(u"python3"_s, QStringList{u"-c"_s, a_script} + a_args);
    EXPECT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError());
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    // Output that is not valid JSON ends here as an empty object.
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}

// The page as Python's html.parser reads it: the header cells, then for every body row its
// cells as {"text", "colspan"}, a <br> read as a line feed, entities decoded.
QJsonObject ParsePage(const QString& a_path) {
    // The raw string ends at the first closing parenthesis followed by a double quote, so the
    // script must keep to single quotes. It opens the page with newline='' because Python would
    // otherwise turn CR LF into LF, and the page test looks for a CR LF inside a header cell.
    static const QString kScript = uR"(import html.parser, json, sys
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.th = []; self.rows = []; self.cell = None; self.inbody = False; self.doctype = None; self.title = []
        self.intitle = None
    def handle_decl(self, d): self.doctype = d
    def handle_starttag(self, t, a):
        a = dict(a)
        if t == 'tbody': self.inbody = True
        elif t == 'tr' and self.inbody: self.rows.append([])
        elif t in ('td', 'th'): self.cell = {'text': '', 'colspan': int(a.get('colspan', '1')), 'tag': t}
        elif t == 'br' and self.cell is not None: self.cell['text'] += '\n'
        elif t in ('h3', 'h4'): self.intitle = t
    def handle_endtag(self, t):
        if t in ('td', 'th') and self.cell is not None:
            if self.cell['tag'] == 'th': self.th.append(self.cell['text'])
            else: self.rows[-1].append({'text': self.cell['text'], 'colspan': self.cell['colspan']})
            self.cell = None
        elif t in ('h3', 'h4'): self.intitle = None
        elif t == 'tbody': self.inbody = False
    def handle_data(self, d):
        if self.cell is not None: self.cell['text'] += d
        elif self.intitle: self.title.append(d)
p = P()
p.feed(open(sys.argv[1], encoding='utf-8', newline='').read())
p.close()
print(json.dumps({'doctype': p.doctype, 'th': p.th, 'rows': p.rows, 'title': p.title}))
)"_s;
    return RunPython(kScript, {a_path}).toObject();
}

// The rows as Python's csv module reads them with that delimiter and utf-8-sig.
QJsonArray ParseCSV(const QString& a_path, QChar a_sep) {
    // The csv module wants newline='' to see line ends as they are. Reading as utf-8-sig drops the
    // byte order mark, which would otherwise stick to the first header cell and break its
    // comparison.
    return RunPython(u"import csv,json,sys\n"
                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                     "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"_s,
                     {a_path, QString(a_sep)})
        .toArray();
}

// The expected file, or a fresh copy of the text under "<name>.new" beside it when it differs
// (CALVEXA_REGEN_EXPECTED=1 rewrites the expected file itself).
void ExpectSameAsFile(const QByteArray& a_bytes, const QString& a_name) {
    const QString path = calvexa_test::TestDataDir() + u"/elenchi/"_s + a_name;
    // In this mode the file is written and nothing is compared, so a passing run says nothing
    // about the text; run again without the variable to check it.
    if (qEnvironmentVariableIntValue("CALVEXA_REGEN_EXPECTED") == 1) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_bytes);
        return;
    }
    const QByteArray atteso = ReadAll(path);
    // A fatal assertion leaves this helper only. The calling test goes on with its other checks.
    ASSERT_FALSE(atteso.isEmpty()) << "missing " << path.toStdString();
    // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of both whole
    // texts.
    EXPECT_TRUE(a_bytes == atteso) << a_name.toStdString() << " differs from the expected file";
}

// Adds to the shared bookings a temporary folder for written files and the period objects that the
// occupancies point to.
class ElenchiDelGiorno : public ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that does not exist.
        ASSERT_TRUE(FDir.isValid());
    }
    // The occupancy the map is drawn from, for one day or a span.
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> Occupazione(TDateTime a_da, TDateTime a_a) {
        // One day and a span use different occupancy classes; equal dates choose the first. Both
        // dates are expected as whole days.
        if (a_da == a_a) {
            // The occupancy is given a raw pointer, so the period is kept in the fixture to
            // outlive it. Asking for another single day replaces this object, so an earlier
            // one-day occupancy must not be used after that.
            FGiorno = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_da, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
            return std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(FGiorno.get(), &FList, 40, QString());
        }
        FPeriodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_da, true, a_a, true);
        return std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(FPeriodo.get(), &FList, 40, QString());
    }
    // Builds the table from the occupancy and checks each spot before returning it. The occupancy
    // is destroyed at the return while the tests go on reading the table, so the table cannot
    // depend on it for later answers.
    std::unique_ptr<TTabellaCelleLibereOccupate_Model> Tabella(TDateTime a_da, TDateTime a_a) {
        const auto stato = Occupazione(a_da, a_a);
        TTabellaCelleLibereOccupate_Model_Factory f;
        auto m = f.CreateModel(a_da, a_a, &FList, Spiaggia(), stato.get());
        // Every spot's state is the occupancy's own answer (a spot it does not know is free).
        for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate)) {
            // A new record for each spot, so an id the occupancy does not know keeps the default
            // state and not the one of the spot before.
            TInfoCella info;
            stato->GetInfoCella(it->CellaId, info);
            EXPECT_EQ(it->IsFree, info.a_statoPO == TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera)
                << it->CellaId.toStdString();
        }
        return m;
    }
    // Writes the text in the temporary folder and returns the path for the parsers. A name used
    // again, as in the loop over the two periods, refers to the same file.
    QString Salva(const QString& a_nome, const QString& a_testo) {
        const QString p = FDir.filePath(a_nome);
        EXPECT_TRUE(P::ScriviUtf8(p, a_testo, false));
        return p;
    }
    // Gives null for a spot the table leaves out, such as {B7}. The item belongs to the table and
    // is valid as long as the table is.
    const TTabellaCelleLibereOccupate_Model_Item* Item(const TTabellaCelleLibereOccupate_Model* m, const QString& a_id) {
        for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate))
            if (it->CellaId == a_id) return it;
        return nullptr;
    }

    // The folder and its files are removed when the fixture is destroyed, after each test.
    QTemporaryDir FDir;
    // The two periods live here for the occupancies that point to them; one is for single days,
    // the other for spans.
    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> FGiorno;
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodo;
};

TEST_F(ElenchiDelGiorno, TableOfOneDayFollowsTheOccupancyAndTheBookings) {
    const auto m = Tabella(D(7, 10), D(7, 10));
    ASSERT_TRUE(m);
    // Of the 40 spots, {B7} and {B9} are missing, which gives 38; {B11} is kept.
    EXPECT_EQ(m->Count(), 38);  // walkway and pool left out, games kept
    EXPECT_EQ(m->FTitle, u"Stato dei posti"_s);
    EXPECT_EQ(m->FTitle_Date, u"mercoledì 10 luglio 2024"_s);
    // Days are counted with both ends, so equal dates make 1.
    EXPECT_EQ(m->FOsservazione_GG, 1);
    EXPECT_EQ(m->GetTitle_OneLine(), u"Stato dei posti  |  mercoledì 10 luglio 2024"_s);
    // Sector order, then row and column.
    QStringList ordine;
    for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate)) ordine << it->CellaId;
    // The first rows of each sector are enough to show the order: sector A starts at 0 and sector
    // B at 20, where {B6} is followed by {B8} because {B7} is left out.
    EXPECT_EQ(ordine.mid(0, 6), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s, u"{A5}"_s, u"{A6}"_s}));
    EXPECT_EQ(ordine.mid(20, 8),
              (QStringList{u"{B1}"_s, u"{B2}"_s, u"{B3}"_s, u"{B4}"_s, u"{B5}"_s, u"{B6}"_s, u"{B8}"_s, u"{B10}"_s}));
    EXPECT_FALSE(ordine.contains(u"{B7}"_s));
    EXPECT_FALSE(ordine.contains(u"{B9}"_s));
    EXPECT_TRUE(ordine.contains(u"{B11}"_s));

    // ospite is the joined names and cliente the text shown to the user. They agree for one
    // booking; with two, as on {A4}, the shown text becomes a count.
    struct Caso {
        const char16_t* id;
        bool libero;
        int n;
        const char16_t* ospite;
        const char16_t* cliente;
    };
    const Caso casi[] = {
        {u"{A1}", false, 1, u"Bianchi Anna", u"Bianchi Anna"},
        {u"{A2}", false, 1, u"Bianchi Anna", u"Bianchi Anna"},
        {u"{A3}", true, 0, u"", u""},  // a no-show that day names nobody
        {u"{A4}", false, 2, u"Rossi & <Figli> \"B&B\"", u"2 clienti"},  // the booking without a name still counts
        {u"{A5}", true, 0, u"", u""},
        {u"{B1}", false, 1, u"Rossi & <Figli> \"B&B\"", u"Rossi & <Figli> \"B&B\""},
        {u"{B11}", false, 1, u"Zeta", u"Zeta"},
        {u"{B2}", true, 0, u"", u""},
    };
    for (const Caso& c : casi) {
        const auto* it = Item(m.get(), QString::fromUtf16(c.id));
        ASSERT_TRUE(it) << QString::fromUtf16(c.id).toStdString();
        // The state comes from the occupancy and the count and names from the bookings, so each is
        // checked on its own.
        EXPECT_EQ(it->IsFree, c.libero) << it->CellaId.toStdString();
        EXPECT_EQ(it->OccupataDa_NumeroDiPO, c.n) << it->CellaId.toStdString();
        EXPECT_EQ(it->OccupataDa_Ospite, QString::fromUtf16(c.ospite));
        EXPECT_EQ(it->OccupataDa_to_DisplayText(), QString::fromUtf16(c.cliente));
        EXPECT_EQ(it->State_to_DisplayText(), c.libero ? u"Libera"_s : u"Occupata"_s);
    }
    const auto* a1 = Item(m.get(), u"{A1}"_s);
    EXPECT_EQ(a1->CellaCodice, u"A 1"_s);
    EXPECT_EQ(a1->CellaRigaColonna, u"Fila 1, Posto 1"_s);
    EXPECT_EQ(a1->CellaTipo_to_DisplayText(), u"Ombrellone"_s);
    const auto* b2 = Item(m.get(), u"{B2}"_s);
    EXPECT_EQ(b2->CellaTipo, 401);  // the sector's icon set
    EXPECT_EQ(b2->CellaTipo_to_DisplayText(), u"Lettino"_s);
}

TEST_F(ElenchiDelGiorno, TableOfThreeDaysCountsEveryBookingOfTheSpan) {
    const auto m = Tabella(D(7, 10), D(7, 12));
    EXPECT_EQ(m->FTitle_Date, u"mercoledì 10 luglio 2024 - venerdì 12 luglio 2024  (3 giorni)"_s);
    // 10, 11 and 12 July: the last day is included.
    EXPECT_EQ(m->FOsservazione_GG, 3);
    const auto* a3 = Item(m.get(), u"{A3}"_s);
    EXPECT_TRUE(a3->IsFree);  // a no-show on every day of the span
    EXPECT_EQ(a3->OccupataDa_NumeroDiPO, 0);
    const auto* a5 = Item(m.get(), u"{A5}"_s);
    EXPECT_FALSE(a5->IsFree);
    // This spot is free on the 10th and taken later in the span, so one occupied day is enough.
    // The name keeps its semicolon and line break here; the CSV writer is the one that replaces
    // them.
    EXPECT_EQ(a5->OccupataDa_Ospite, u"Amato; Carla\nseconda riga"_s);
    EXPECT_EQ(Item(m.get(), u"{A4}"_s)->OccupataDa_NumeroDiPO, 2);

    const auto libere = m->ToArray(Q::tcloq_SoloLibere);
    const auto occupate = m->ToArray(Q::tcloq_SoloOccupate);
    // The two filters split the table: no spot is in both or in neither.
    EXPECT_EQ(libere.size() + occupate.size(), m->Count());
    // The free ones keep the table's order.
    QList<const TTabellaCelleLibereOccupate_Model_Item*> attese;
    for (const auto* it : m->ToArray(Q::tcloq_Libere_e_Occupate))
        if (it->IsFree) attese << it;
    EXPECT_EQ(libere, attese);
    // A filter outside the enumeration throws, so a wrong value cannot pass for an empty list.
    EXPECT_THROW(m->ToArray(Q(3)), Exception);
}

TEST_F(ElenchiDelGiorno, NoBeachGivesNoTable) {
    TTabellaCelleLibereOccupate_Model_Factory f;
    // A missing beach is not an error: the factory returns null, which callers must be ready for.
    EXPECT_EQ(f.CreateModel(D(7, 10), D(7, 10), &FList, nullptr, static_cast<const TStatoOccupazioneCelle_Abstract*>(nullptr)),
              nullptr);
    // Without an occupancy every spot is free, the names still follow the bookings.
    const auto m = f.CreateModel(D(7, 10), D(7, 10), &FList, Spiaggia(),
                                 static_cast<const TStatoOccupazioneCelle_Abstract*>(nullptr));
    ASSERT_TRUE(m);
    EXPECT_TRUE(Item(m.get(), u"{A1}"_s)->IsFree);
    EXPECT_EQ(Item(m.get(), u"{A1}"_s)->OccupataDa_Ospite, u"Bianchi Anna"_s);
}

TEST_F(ElenchiDelGiorno, ASpotsBookingsComeInTheOrderOfTheGuestsNames) {
    // Added out of order, on one spot and day of their own; the unnamed one counts but shows no name.
    for (const auto& [codice, nome] : {std::pair{u"C-1"_s, u"zeta"_s}, std::pair{u"C-2"_s, u"alfa"_s},
                                       std::pair{u"C-3"_s, QString()}, std::pair{u"C-4"_s, u"\u00C0lba"_s}})
        FList.Add(ElenchiDelGiorno_Fixture::Booking(codice, nome, D(7, 20), D(7, 20), {u"{B2}"_s}));
    // A day of its own keeps the fixture's other bookings off the spot, so all four counted here
    // are the ones just added.
    const auto m = Tabella(D(7, 20), D(7, 20));
    EXPECT_EQ(Item(m.get(), u"{B2}"_s)->OccupataDa_NumeroDiPO, 4);
    // The order follows language rules, not character codes: by code the accented capital, U+00C0,
    // would come after both "alfa" and "zeta". Here it sorts as an "a", and "lb" comes before
    // "lf".
    EXPECT_EQ(Item(m.get(), u"{B2}"_s)->OccupataDa_Ospite, u"\u00C0lba, alfa, zeta"_s);
    const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 20), D(7, 20), &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    QStringList codici;
    for (const auto* r : occupati->GetSortedRows()) codici << r->Prenotazione_Codice;
    // The occupied spots list uses the same order, and since it gives a row to the unnamed booking
    // too, C-3 shows up first.
    EXPECT_EQ(codici, (QStringList{u"C-3"_s, u"C-4"_s, u"C-2"_s, u"C-1"_s}));
}

// The equipment text a list row shows is the one the day's summary records for that booking and
// spot: on every day around the stays, on a spot the booking does not use, on a no-show day and
// at a time of day (the summary records whole days).
TEST_F(ElenchiDelGiorno, EquipmentTextOfARowIsTheDaysSummaryOne) {
    TDeterminaRisorsePerIlPostoNelGiorno_Helper helper;
    const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
    // The project may have no resources; an empty dictionary then serves for the expected texts.
    const TDict_ResourceId_Resource dict = risorse ? risorse->GetDict() : TDict_ResourceId_Resource();
    int conTesto = 0, usati = 0;
    for (const auto& po : FList.List()) {
        // {B9} is the spot that the booking does not use; its expected text stays empty.
        QStringList posti{u"{B9}"_s};
        for (const auto& p : po->PosizioniSullaSpiaggia()->List()) posti << p->CellaId;
        for (TDateTime giorno = D(7, 7); giorno <= D(7, 16); giorno += 1)
            for (const TDateTime d : {giorno, giorno + 0.5})
                for (const QString& posto : posti) {
                    TSummary_All summary;
                    // The summary is built from this booking alone, so equipment of another
                    // booking on the same spot cannot enter the expected text.
                    summary.CreaRiepilogoDifferenze(d, {po.get()});
                    QString atteso;
                    bool usato = false;
                    if (const TRiepilogoDifferenze_Item* info = summary.GetSpotInfo(posto))
                        for (const auto* e : info->FIn_List.Select_byDate(d)) {
                            // The first entry of the day gives the text and the loop stops. With
                            // no entry the text stays empty and usato stays false.
                            atteso = e->GetResources_SmallText(&dict, TDict_ResourceId_Count_TextSize::drcts_Normal);
                            usato = true;
                            break;
                        }
                    QString etichetta;
                    // etichetta starts empty in every pass because the check below reads whether
                    // this call filled it. The form without a label must give the same text.
                    const QString testo = helper.GetRisorse(d, posto, po.get(), etichetta);
                    EXPECT_EQ(testo, atteso) << po->Codice.toStdString() << " " << posto.toStdString() << " " << d;
                    EXPECT_EQ(helper.GetRisorse(d, posto, po.get()), atteso);
                    // The label tells apart two kinds of empty text: filled when the day has an
                    // entry without equipment to show, empty when there is no entry at all.
                    EXPECT_EQ(!etichetta.isEmpty(), usato) << po->Codice.toStdString() << " " << posto.toStdString() << " " << d;
                    conTesto += testo.isEmpty() ? 0 : 1;
                    usati += usato ? 1 : 0;
                }
    }
    EXPECT_GT(conTesto, 0);
    // Being strictly greater, this proves that some entries have no text; otherwise the label
    // check above would not have tested that case.
    EXPECT_GT(usati, conTesto);
}

TEST_F(ElenchiDelGiorno, OccupiedSpotsRowsComeInBeachOrderWithTodaysEquipment) {
    const auto unGiorno = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 10), D(7, 10), &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    const auto righe = unGiorno->GetSortedRows();
    QStringList posti, nomi, numeri;
    for (const auto* r : righe) {
        posti << r->SlotCode_at_PriceListRow;
        nomi << r->Ospite_Nome;
        numeri << r->NumeroProgressivo_Text;
    }
    // Two bookings on A 4 in the order of the guests' names (the one without a name first);
    // walkway, games and pool never give rows; the no-show on A 3 gives none.
    EXPECT_EQ(posti, (QStringList{u"1 @1"_s, u"2 @1"_s, u"4 @1"_s, u"4 @1"_s, u"1 @1"_s}));
    EXPECT_EQ(nomi, (QStringList{u"Bianchi Anna"_s, u"Bianchi Anna"_s, QString(), u"Rossi & <Figli> \"B&B\""_s,
                                 u"Rossi & <Figli> \"B&B\""_s}));
    EXPECT_EQ(numeri, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The row belongs to unGiorno and is read again at the end of the test, so that list must stay
    // alive until then.
    const auto* a1 = righe[0];
    EXPECT_EQ(a1->SlotDateStart_Text, u"09/07/2024"_s);
    EXPECT_EQ(a1->SlotDateEnd_Text, u"14/07/2024"_s);
    // From 9 to 14 July with both ends counted makes 6 days.
    EXPECT_EQ(a1->SlotDays_Text, u"6"_s);
    EXPECT_FALSE(a1->SlotResourcePacket_Text.isEmpty());
    EXPECT_FALSE(a1->SlotResourceOther_Text.isEmpty());
    EXPECT_FALSE(a1->SlotResourceAll_Text.isEmpty());  // one day: the whole equipment of the day
    EXPECT_EQ(a1->Pagato_Text, u"Si"_s);
    EXPECT_EQ(righe[3]->Pagato_Text, u"No"_s);
    EXPECT_EQ(a1->Prenotazione_Stato_Text, u"Prenotazione"_s);
    EXPECT_EQ(unGiorno->GetHeaderTitle(TBusySlot_Resources_Customer_FieldId::bsrcfid_BookingDays),
              u"Totale giorni della prenotazioni (permanenza dell'ospite)"_s);
    // An id outside the enumeration throws and does not come back as an empty text.
    EXPECT_THROW(a1->GetFieldValueAsString(TBusySlot_Resources_Customer_FieldId(17)), Exception);

    // Three days: the whole-equipment field stays empty; package and extras are today's.
    const auto tre = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 10), D(7, 12), &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    QStringList posti3;
    for (const auto* r : tre->GetSortedRows()) {
        posti3 << r->SlotCode_at_PriceListRow;
        EXPECT_TRUE(r->SlotResourceAll_Text.isEmpty());
    }
    // One row more than for the single day: {A5} is taken only later in the span, and its place is
    // set by the beach order. A booking present on all three days still has one row per spot.
    EXPECT_EQ(posti3, (QStringList{u"1 @1"_s, u"2 @1"_s, u"4 @1"_s, u"4 @1"_s, u"5 @1"_s, u"1 @1"_s}));
    EXPECT_EQ(tre->GetSortedRows()[0]->SlotResourcePacket_Text, a1->SlotResourcePacket_Text);
}

TEST_F(ElenchiDelGiorno, GuestListGivesABookingLineItsSpotLinesAndAnEmptyLine) {
    TGuestList_inObservedDate_Factory f;
    const auto l = f.Genera(D(7, 10), D(7, 10), &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The factory keeps the observed day of its last call, and each Genera sets it again.
    EXPECT_EQ(f.FObservedDate, D(7, 10));
    QStringList linee;
    // Each line is reduced to its number, with a dash for the empty one, so one comparison covers
    // the grouping and the numbering.
    for (const TRowTexts* r : l->GetSortedRows()) linee << (r->IsEmptyRow() ? u"-"_s : r->NumeroProgressivo_Text);
    // "" (B-003), Bianchi, Rossi, Zeta: Verdi's only spot is a no-show that day.
    EXPECT_EQ(linee, (QStringList{u"1"_s, u"1.1"_s, u"-"_s, u"2"_s, u"2.1"_s, u"2.2"_s, u"-"_s, u"3"_s, u"3.1"_s, u"3.2"_s,
                                  u"-"_s, u"4"_s, u"4.1"_s, u"4.2"_s, u"-"_s}));
    const auto righe = l->GetSortedRows();
    EXPECT_EQ(righe[3]->Ospite_Nome, u"Bianchi Anna"_s);
    EXPECT_EQ(righe[3]->Prenotazione_NumPosti_Text, u"2"_s);
    // The same pair of numbers is written two ways: "2.1" in the progressive number and "2_1" in
    // this field.
    EXPECT_EQ(righe[4]->BookingSpot_CountBooking_dot_Slot_AsText, u"2_1"_s);
    EXPECT_EQ(righe[4]->BookingSpot_CodeAtPriceRow_AsText, u"1 @1"_s);
    EXPECT_FALSE(righe[4]->BookingSpot_Resources_AsText.isEmpty());
    EXPECT_EQ(righe[4]->BookingSpot_Days_AsText, u"6"_s);

    const auto tre = f.Genera(D(7, 10), D(7, 12), &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The same factory used for a span drops the day it had kept, and the spot lines then carry no
    // equipment text, since that belongs to one day.
    EXPECT_EQ(f.FObservedDate, 0);
    for (const TRowTexts* r : tre->GetSortedRows()) EXPECT_TRUE(r->BookingSpot_Resources_AsText.isEmpty());
    // A zero start date is refused with an exception.
    EXPECT_THROW(f.Genera(0, D(7, 12), &FList, nullptr, nullptr, nullptr, nullptr, nullptr), Exception);
}

// Builds the pages and CSV texts of the season for one day and for three days, compares them
// with the expected files, and has Python read them back.
TEST_F(ElenchiDelGiorno, PagesAreAsExpectedAndParseBack) {
    // nome is the ending of the expected file names, so each period has its own set of files.
    struct Periodo {
        TDateTime da, a;
        const char16_t* nome;
    };
    for (const Periodo& per : {Periodo{D(7, 10), D(7, 10), u"giorno"}, Periodo{D(7, 10), D(7, 12), u"periodo"}}) {
        const QString suffisso = QString::fromUtf16(per.nome);
        const auto tabella = Tabella(per.da, per.a);
        TabellaCelleLibereOccupate_HtmlFactory hf;
        ASSERT_TRUE(hf.Genera(tabella.get(), Q::tcloq_Libere_e_Occupate));
        // The stored file pins the exact markup. The parse that follows shows that the markup also
        // reads back to the right data, which a file just regenerated cannot prove.
        ExpectSameAsFile(hf.Testo().toUtf8(), u"Places_"_s + suffisso + u".html"_s);
        const QJsonObject tp = ParsePage(Salva(u"p.html"_s, hf.Testo()));
        EXPECT_EQ(tp[u"doctype"_s].toString(), u"DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\""_s);
        EXPECT_EQ(tp[u"th"_s].toArray().size(), 6);
        const QJsonArray tr = tp[u"rows"_s].toArray();
        // A fatal check, because the loop below uses the same index for rows and items.
        ASSERT_EQ(tr.size(), tabella->Count());
        const auto items = tabella->ToArray(Q::tcloq_Libere_e_Occupate);
        for (int i = 0; i < tr.size(); ++i) {
            ASSERT_EQ(tr[i].toArray().size(), 6);
            // Names with "&", "<", quotes and line breaks come back unchanged only if the page
            // escaped them properly.
            EXPECT_EQ(tr[i].toArray()[5].toObject()[u"text"_s].toString(), items[i]->OccupataDa_to_DisplayText());
        }

        const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
            per.da, per.a, &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
        TBusySlot_Resources_Customer_HTMLHelper oh;
        const QString po = oh.ToHTML(occupati.get());
        ExpectSameAsFile(po.toUtf8(), u"CustomerList_OrderBySpot_"_s + suffisso + u".html"_s);
        const QJsonObject op = ParsePage(Salva(u"o.html"_s, po));
        // The header has a real CR LF in its text, not a <br>, so it survives only because the
        // script leaves line ends alone.
        EXPECT_EQ(op[u"th"_s].toArray()[2].toString(), u"Allestimento\r\npacchetto"_s);
        const QJsonArray orows = op[u"rows"_s].toArray();
        // One spacer goes between groups of five rows. The single day has 5 rows and (5 - 1) / 5 =
        // 0 spacers; the span has 6 rows and one spacer, 7 in all.
        ASSERT_EQ(orows.size(), occupati->GetRowCount() + (occupati->GetRowCount() - 1) / 5);
        int dati = 0;
        for (int i = 0; i < orows.size(); ++i) {
            const QJsonArray celle = orows[i].toArray();
            // The index is tested, not the content, which holds for up to ten data rows: an
            // eleventh would bring a second spacer at index 11.
            if (i == 5) {  // the spacer before the sixth row
                ASSERT_EQ(celle.size(), 1);
                EXPECT_EQ(celle[0].toObject()[u"colspan"_s].toInt(), 11);
                continue;
            }
            ASSERT_EQ(celle.size(), 11);
            // dati moves on only for data rows, so after the spacer the row at index 6 is still
            // matched with the sixth item.
            const auto* r = occupati->GetSortedRows()[dati++];
            // The cell puts name, phone and e-mail on lines of their own and skips the missing
            // ones; the parser reads each <br> as a line feed.
            QString cliente = r->Ospite_Nome;
            if (!r->Ospite_Telefono.isEmpty()) cliente += u'\n' + r->Ospite_Telefono;
            if (!r->Ospite_Email.isEmpty()) cliente += u'\n' + r->Ospite_Email;
            EXPECT_EQ(celle[7].toObject()[u"text"_s].toString(), cliente);
        }

        TGuestList_inObservedDate_Factory gf;
        const auto ospiti = gf.Genera(per.da, per.a, &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
        TGuestList_inObservedDate_HTMLHelper gh;
        const QString pg = gh.Genera(ospiti.get());
        ExpectSameAsFile(pg.toUtf8(), u"Table_"_s + suffisso + u".html"_s);
        const QJsonObject gp = ParsePage(Salva(u"g.html"_s, pg));
        const QJsonArray grows = gp[u"rows"_s].toArray();
        const auto linee = ospiti->GetSortedRows();
        ASSERT_EQ(grows.size(), linee.size());
        for (int i = 0; i < grows.size(); ++i) {
            // The three kinds of line split their cells differently, so the spans are added up:
            // each row must cover the 10 columns or the table would lose its shape.
            int colonne = 0;
            for (const QJsonValue& c : grows[i].toArray()) colonne += c.toObject()[u"colspan"_s].toInt();
            EXPECT_EQ(colonne, 10) << i;
            if (linee[i]->IsBookingRow())
                EXPECT_EQ(grows[i].toArray()[1].toObject()[u"text"_s].toString(), linee[i]->Ospite_Nome);
            // 0xA0 is the no-break space. The parser decodes the entity to this character, so a
            // comparison with ordinary blanks would fail.
            if (linee[i]->IsBookingSlotRow())
                EXPECT_TRUE(grows[i].toArray()[1].toObject()[u"text"_s].toString().startsWith(
                    u"Posto: "_s + linee[i]->BookingSpot_CodeAtPriceRow_AsText + QChar(0xA0) + QChar(0xA0)));
        }
        EXPECT_EQ(gp[u"title"_s].toArray()[0].toString(), u"Elenco Ospiti"_s);
    }
}

TEST_F(ElenchiDelGiorno, CSVFilesReadBackInASpreadsheet) {
    const QChar sep = P::SeparatoreDiElenco();
    EXPECT_EQ(sep, u';');  // Italian: the decimal separator is ","
    // Made for 12 July because Amato, whose name holds both the separator and a line break, is on
    // the beach that day but not on the 10th.
    const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 12), D(7, 12), &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    TBusySlot_Resources_Customer_CSV_Helper oc;
    const QString po = FDir.filePath(u"Posti occupati.csv"_s);
    // Null options give the default set of columns, 17 here and 18 for the guest list below.
    ASSERT_TRUE(oc.SaveToFile(po, occupati.get(), nullptr));
    const QByteArray bytes = ReadAll(po);
    // These three are checked on the raw bytes because the Python reader drops the byte order mark
    // and accepts any line end.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\n"));
    EXPECT_FALSE(bytes.contains("\r"));
    ExpectSameAsFile(bytes, u"Posti occupati.csv"_s);
    const QJsonArray orows = ParseCSV(po, sep);
    ASSERT_EQ(orows.size(), 1 + occupati->GetRowCount());
    EXPECT_EQ(orows[0].toArray().size(), 17);
    EXPECT_EQ(orows[0].toArray()[0].toString(), u"Numero progressivo"_s);
    EXPECT_EQ(orows[0].toArray()[15].toString(), u"Totale giorni della prenotazioni (permanenza dell'ospite)"_s);
    QStringList nomi;
    // Column 8 is the guest's name. In "Amato; Carla" the semicolon turns into a blank next to the
    // one already there, which is why two blanks are expected.
    for (int i = 1; i < orows.size(); ++i) nomi << orows[i].toArray()[8].toString();
    // Separator and line break turned into blanks, the quote kept through doubling.
    EXPECT_TRUE(nomi.contains(u"Amato  Carla seconda riga"_s));
    EXPECT_TRUE(nomi.contains(u"Rossi & <Figli> \"B&B\""_s));
    // Reading back undoes the doubling, so the quoted form itself is looked for in the bytes.
    EXPECT_TRUE(bytes.contains("\"Rossi & <Figli> \"\"B&B\"\"\""));

    TGuestList_inObservedDate_Factory gf;
    const auto ospiti = gf.Genera(D(7, 10), D(7, 10), &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    TGuestList_inObservedDate_CSVHelper gc;
    const QString pg = FDir.filePath(u"Ospiti presenti e attesi.csv"_s);
    ASSERT_TRUE(gc.SaveToFile(pg, ospiti.get(), nullptr));
    ExpectSameAsFile(ReadAll(pg), u"Ospiti presenti e attesi.csv"_s);
    const QJsonArray grows = ParseCSV(pg, sep);
    const QStringList header = [&] {
        QStringList h;
        for (const QJsonValue& v : grows[0].toArray()) h << v.toString();
        return h;
    }();
    EXPECT_EQ(header.size(), 18);
    EXPECT_EQ(header.mid(0, 3), (QStringList{u"Numero progressivo"_s, u"Numero progressivo e numero progressivo posto"_s,
                                             u"Nome ospite"_s}));
    EXPECT_EQ(header.last(), u"Giorni nel posto"_s);
    // One line per booked spot: Bianchi's two umbrellas give two lines with the booking's data.
    ASSERT_EQ(grows.size(), 1 + 7);
    EXPECT_EQ(grows[2].toArray()[1].toString(), u"2_1"_s);
    EXPECT_EQ(grows[3].toArray()[1].toString(), u"2_2"_s);
    EXPECT_EQ(grows[3].toArray()[2].toString(), u"Bianchi Anna"_s);
    // Both of Bianchi's lines repeat the booking's number, so a line can be tied to its booking
    // after the sheet is sorted.
    EXPECT_EQ(grows[3].toArray()[0].toString(), u"2"_s);
}

TEST_F(ElenchiDelGiorno, EmptyListsGiveTheHeaderAlone) {
    // The list exists but has no bookings, which is a different case from a null list.
    TElencoDi_Prenotazione vuota;
    const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 10), D(7, 10), &vuota, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    TBusySlot_Resources_Customer_CSV_Helper oc;
    const QString t = oc.ToCSVString(occupati.get(), nullptr);
    // One line feed means the header and nothing after it, not even a blank line.
    EXPECT_EQ(t.count(u'\n'), 1);
    EXPECT_TRUE(t.endsWith(u'\n'));
    const QString po = FDir.filePath(u"vuoto.csv"_s);
    ASSERT_TRUE(oc.SaveToFile(po, occupati.get(), nullptr));
    EXPECT_EQ(ParseCSV(po, u';').size(), 1);
    TBusySlot_Resources_Customer_HTMLHelper oh;
    EXPECT_TRUE(oh.ToHTML(occupati.get()).contains(u"</tr></thead><tbody></tbody></table>"_s));
    // The date in the heading comes from the requested period, so it is there even without a
    // booking.
    EXPECT_TRUE(oh.ToHTML(occupati.get()).contains(u"<h4>In data mercoledì 10 luglio 2024</h4>"_s));

    TGuestList_inObservedDate_Factory gf;
    const auto ospiti = gf.Genera(D(7, 10), D(7, 10), &vuota, nullptr, nullptr, nullptr, nullptr, nullptr);
    TGuestList_inObservedDate_CSVHelper gc;
    EXPECT_EQ(gc.ToCSVString(ospiti.get(), nullptr).count(u'\n'), 1);
    // An empty guest list has no closing empty line either, since that line comes with a booking.
    EXPECT_TRUE(ospiti->GetSortedRows().isEmpty());
}

TEST(ElenchiDelGiorno_Pagina, SpacerRowsComeBeforeTheSixthAndTheEleventhRow) {
    // The list is filled by hand, which allows a row count that the fixture's bookings do not
    // reach.
    TBusySlot_Resources_Customer_List l(prenotazione_test::D(7, 10), prenotazione_test::D(7, 10));
    // Twelve rows need (12 - 1) / 5 = 2 spacers, before rows 6 and 11.
    for (int i = 1; i <= 12; ++i) {
        auto r = std::make_unique<TRowTexts_forPostiOccupatiGrid>();
        r->NumeroProgressivo_Text = QString::number(i);
        r->Ospite_Nome = u"N"_s + QString::number(i);
        // Only this row has a contact, so rows 1 and 2 show both forms of the guest cell.
        if (i == 2) r->Ospite_Email = u"e@x.it"_s;
        l.Add(std::move(r));
    }
    TBusySlot_Resources_Customer_HTMLHelper h;
    const QString t = h.ToHTML(&l);
    const QString spacer = u"<tr style=\"height:24px;\"><td colspan=\"11\"><span></span></td></tr>"_s;
    EXPECT_EQ(t.count(spacer), 2);
    // Joining the end of one row, the spacer and the start of the next pins the spacer's place,
    // which the count alone would not.
    EXPECT_TRUE(t.contains(u"</tr>"_s + spacer + u"<tr><td><span>6</span></td>"_s));
    EXPECT_TRUE(t.contains(u"</tr>"_s + spacer + u"<tr><td><span>11</span></td>"_s));
    EXPECT_TRUE(t.contains(u"<tbody><tr><td><span>1</span></td>"_s));
    EXPECT_TRUE(t.contains(u"<td><span>12</span></td>"_s));
    EXPECT_FALSE(t.contains(spacer + u"</tbody>"_s));
    // A guest without contacts shows the name alone; with only the e-mail, a break and the e-mail.
    EXPECT_TRUE(t.contains(u"<td><span>N1</span></td>"_s));
    EXPECT_TRUE(t.contains(u"<td><span>N2<br>e@x.it</span></td>"_s));
}

TEST(ElenchiDelGiorno_Pagina, CSVFieldsAreEscapedOnlyWhereTheyMustBe) {
    struct Caso {
        const char16_t* in;
        const char16_t* out;
    };
    // A CR LF pair becomes one blank, not two, while a CR or LF alone becomes one each. With
    // separators and breaks gone, a quote is what still makes a field need quoting.
    const Caso casi[] = {
        {u"plain", u"plain"},
        {u"a;b", u"a b"},
        {u"a\r\nb", u"a b"},
        {u"a\rb\nc", u"a b c"},
        {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"a,b", u"a,b"},  // another separator stays
        {u"", u""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(P::CSV_Escape(QString::fromUtf16(c.in), u';', u'"'), QString::fromUtf16(c.out));
    // The apostrophe stays as it is, while the double quote is encoded.
    EXPECT_EQ(P::HtmlEncode(u"Rossi & <Figli> \"B&B\" l'ombra"_s), u"Rossi &amp; &lt;Figli&gt; &quot;B&amp;B&quot; l'ombra"_s);
}

TEST_F(ElenchiDelGiorno, SavingReplacesAWholeFileAndReportsAFolderItCannotWrite) {
    const auto occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
        D(7, 10), D(7, 10), &FList, nullptr, Spiaggia(), nullptr, nullptr, nullptr);
    TBusySlot_Resources_Customer_CSV_Helper oc;
    const QString po = FDir.filePath(u"Posti occupati.csv"_s);
    {
        // The old content is far longer than the new, so a save that wrote over the start without
        // cutting the rest would leave a tail of "x". The block closes the file before the save.
        QFile f(po);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'x'));
    }
    ASSERT_TRUE(oc.SaveToFile(po, occupati.get(), nullptr));
    EXPECT_EQ(ReadAll(po), QByteArray("\xEF\xBB\xBF") + oc.ToCSVString(occupati.get(), nullptr).toUtf8());

    QString errore;
    EXPECT_FALSE(oc.SaveToFile(QString(), occupati.get(), nullptr, &errore));
    EXPECT_FALSE(oc.SaveToFile(po, nullptr, nullptr, &errore));
    // A field list with an id outside the enumeration fails and leaves the old file.
    TBusySlot_Resources_Customer_CSV_Options o;
    // The first id is valid and the second is not, so the failure comes with part of the request
    // usable; the file must still be left whole.
    o.SetFieldsId({TBusySlot_Resources_Customer_FieldId(0), TBusySlot_Resources_Customer_FieldId(40)});
    const QByteArray prima = ReadAll(po);
    EXPECT_FALSE(oc.SaveToFile(po, occupati.get(), &o, &errore));
    // The message carries the id that was refused.
    EXPECT_EQ(errore, u"FieldId: 40"_s);
    EXPECT_EQ(ReadAll(po), prima);
    // The guest list refuses the empty field 0.
    TGuestList_inObservedDate_Factory gf;
    const auto ospiti = gf.Genera(D(7, 10), D(7, 10), &FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    TGuestList_inObservedDate_CSVOptions go;
    // Id 0 exists in the guest list's enumeration but is no column, so asking for it fails too.
    go.SetFieldsId({TGuestList_inObservedDate_FieldId(0)});
    TGuestList_inObservedDate_CSVHelper gc;
    EXPECT_FALSE(gc.SaveToFile(FDir.filePath(u"g.csv"_s), ospiti.get(), &go, &errore));
    EXPECT_EQ(errore, u"Error Message"_s);

    // A destination inside a file, not a folder: the file system's reason comes back.
    errore.clear();
    // A path below a regular file cannot be created whatever rights the user has, so this fails
    // even where a read-only folder would not stop the write.
    EXPECT_FALSE(oc.SaveToFile(po + u"/x.csv"_s, occupati.get(), nullptr, &errore));
    // The wording depends on the system, so it is enough that there is a message; errore was
    // cleared before the call so that the earlier one cannot pass for it.
    EXPECT_FALSE(errore.isEmpty());
}

}  // namespace ElenchiDelGiorno_Test_detail
