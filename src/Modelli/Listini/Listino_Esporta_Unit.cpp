/*
 * Turns the packages' price lists into one document and writes it to disk. Packages are first
 * filtered and ordered, then Sezioni lists the grids of each price list, and each grid is rendered
 * as a table or as CSV lines. Both forms share that selection, the used columns and the row
 * titles, so they hold the same packages and grids in the same order. The HTML form gathers its
 * text in FSB_Helper, which Documento replaces at the start of each run, while the CSV form works
 * on a local builder. Both end in SaveBytesToFile.
 */
#include "Modelli/Listini/Listino_Esporta_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/CSVExportBuilder_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Listini/TPriceList_GridVM_CSV_ExportHelper_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TEsportaListinoCome_EnumHelper::ToDisplayText(TEsportaListinoCome_Enum a_value) {
    switch (a_value) {
        case TEsportaListinoCome_Enum::elc_NonSpecificato: return TTraduci::Id(2563);
        case TEsportaListinoCome_Enum::elc_EMail: return TTraduci::Id(2564);
        case TEsportaListinoCome_Enum::elc_File: return TTraduci::Id(2565);
        case TEsportaListinoCome_Enum::elc_OpenURL: return TTraduci::Id(2566);
    }
    // Reached by a value outside the enumerators, such as a stored number cast to the enum; it
    // reads as not specified.
    return TTraduci::Id(2563);
}

// ---- the text builder

TEsporta_StringBuilderHelper::TEsporta_StringBuilderHelper() { FSB.reserve(10240); }

QString TEsporta_StringBuilderHelper::Escape(const QString& a_text) { return a_text.toHtmlEscaped(); }

bool TEsporta_StringBuilderHelper::SaveToFile(const QString& a_path, QString* a_errore) const {
    return SaveBytesToFile(a_path, FSB.toUtf8(), a_errore);
}

// QSaveFile writes to a temporary file and puts it in the target's place on commit, so a failure
// at any step leaves an existing file as it was. The error pointer may be null; the result alone
// then tells success from failure.
bool TEsporta_StringBuilderHelper::SaveBytesToFile(const QString& a_path, const QByteArray& a_bytes, QString* a_errore) {
    const auto fallito = [&](const QString& a_perche) {
        if (a_errore) *a_errore = a_perche;
        return false;
    };
    if (a_path.trimmed().isEmpty()) return fallito(u"Nessun file indicato."_s);
    QSaveFile f(a_path);
    if (!f.open(QIODevice::WriteOnly)) return fallito(f.errorString());
    if (f.write(a_bytes) != a_bytes.size()) {
        // The reason is read before cancelWriting, which sets an error message of its own.
        const QString e = f.errorString();
        f.cancelWriting();
        return fallito(e);
    }
    // Without the commit the new content would be discarded when f is destroyed. A failure can
    // still show up here, after every write has succeeded.
    if (!f.commit()) return fallito(f.errorString());
    // Clears a reason left by an earlier call, so a caller may reuse the same string.
    if (a_errore) a_errore->clear();
    return true;
}

// ---- one grid

QList<int32_t> TGrigliaPrezzi_to_Table_Helper::ColonneUsate(const TListino_GrigliaPrezzi* a_griglia) {
    // The result holds base-0 column indexes, not a count: with three columns of which the middle
    // one is empty it is 0 and 2. Both writers use these indexes to read titles and cells.
    QList<int32_t> usate;
    if (!a_griglia) return usate;
    for (int32_t c = 0; c < a_griglia->Colonne_Numero(); ++c)
        if (!a_griglia->DeterminaSeTutteLeCelleNellaColonnaSonoVuote(c)) usate.append(c);
    return usate;
}

// The grid must not be null and the row must lie within it, as nothing is checked here; ToTable
// and ToCSV both make sure of it before calling.
QString TGrigliaPrezzi_to_Table_Helper::TitoloRiga(const TListino_GrigliaPrezzi* a_griglia, int32_t a_rowIndexBase0) {
    QString titolo = a_griglia->GetTitoloPerRiga_InFunzioneDiUdM(a_rowIndexBase0, false);
    // The last group of a single price-list row takes every row from there on: headed as the
    // price grid on screen heads it ("fila 10+"), not as that one row.
    const int32_t n = a_griglia->Righe_Numero();
    // Rows counted in any other unit keep their plain title, and so does every row before the
    // last.
    if (a_rowIndexBase0 != n - 1 || a_griglia->Righe_UdM() != TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila)
        return titolo;
    const TListino_GrigliaPrezzi_Riga& r = a_griglia->Righe_Array()[size_t(a_rowIndexBase0)];
    // A maximum of 0 or less, or one equal to the minimum, means a single row. A last group with
    // minimum 10 and maximum 0 or 10 gets the "+", while one from 10 to 15 does not. A group with
    // a display text of its own keeps that text unchanged.
    if (r.IsValueEmpty() || !r.DisplayText.isEmpty() || (r.ValoreMax > 0 && r.ValoreMax != r.ValoreMin)) return titolo;
    return titolo + u'+';
}

void TGrigliaPrezzi_to_Table_Helper::ToTable(const TListino_GrigliaPrezzi* a_griglia) {
    if (!FSB || !a_griglia) return;
    using SB = TEsporta_StringBuilderHelper;
    FNumeroRighe = a_griglia->Righe_Numero();
    int32_t vuote = 0;
    a_griglia->DeterminaNumeroDiColonneVuote(FNumeroColonneUsate, vuote);
    // Header and body both run over this one list, which keeps each price under its own column
    // title.
    const QList<int32_t> usate = ColonneUsate(a_griglia);

    FSB->Append(u"<table style=\"width:100%\">"_s);
    if (!usate.isEmpty()) {
        FSB->Append(u"<tr>"_s);
        FSB->Append(u"<th></th>"_s);
        for (int32_t c : usate) FSB->Append(u"<th>"_s + SB::Escape(a_griglia->GetTitoloPerColonna(c)) + u"</th>"_s);
        FSB->Append(u"</tr>"_s);
    }
    // Rows are written even when no column is used; the table then shows the row titles alone.
    for (int32_t r = 0; r < FNumeroRighe; ++r) {
        FSB->Append(u"<tr>"_s);
        FSB->Append(u"<td>"_s + SB::Escape(TitoloRiga(a_griglia, r)) + u"</td>"_s);
        for (int32_t c : usate)
            FSB->Append(u"<td>"_s + SB::Escape(a_griglia->FmtValoreCella(r, c, true, false)) + u"</td>"_s);
        FSB->Append(u"</tr>"_s);
    }
    FSB->Append(u"</table>"_s);
}

// Texts go in as they are, without the HTML escaping of ToTable, since character entities would
// show up literally in a CSV file. Nothing is reset in the builder, so the lines follow whatever
// the caller has already put there.
void TGrigliaPrezzi_to_Table_Helper::ToCSV(const TListino_GrigliaPrezzi* a_griglia, TCSVExportBuilder* a_csv) {
    if (!a_griglia || !a_csv) return;
    const QList<int32_t> usate = ColonneUsate(a_griglia);
    if (!usate.isEmpty()) {
        // The empty corner field stands above the row titles; without it every column title would
        // sit one place to the left of its prices.
        a_csv->AppendField_AddQuote(QString());
        for (int32_t c : usate) a_csv->AppendField_AddQuote(a_griglia->GetTitoloPerColonna(c));
        a_csv->CloseLine();
    }
    for (int32_t r = 0; r < a_griglia->Righe_Numero(); ++r) {
        a_csv->AppendField_AddQuote(TitoloRiga(a_griglia, r));
        for (int32_t c : usate) a_csv->AppendField_AddQuote(a_griglia->FmtValoreCella(r, c, false, false));
        a_csv->CloseLine();
    }
}

// ---- the document

TListino_Esporta::TListino_Esporta() : FSB_Helper(std::make_unique<TEsporta_StringBuilderHelper>()) {}
TListino_Esporta::~TListino_Esporta() = default;

void TListino_Esporta::Emetti_TitoloDelReport() {
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(TEsporta_StringBuilderHelper::Escape(TTraduci::Id(2474)));
    FSB_Helper->AppendLine(u"</h1>"_s);
}

void TListino_Esporta::Emetti_NomePacchetto(const TPacchetto* a_pacchetto) {
    if (!a_pacchetto) return;
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(TEsporta_StringBuilderHelper::Escape(a_pacchetto->Nome()));
    FSB_Helper->AppendLine(u"</h1>"_s);
}

void TListino_Esporta::EmettiSezione(const TListino_Esporta_Sezione& a_sezione) {
    using SB = TEsporta_StringBuilderHelper;
    FSB_Helper->AppendLine(QString());
    FSB_Helper->Append(u"<h1>"_s);
    FSB_Helper->Append(SB::Escape(a_sezione.Titolo));
    FSB_Helper->AppendLine(u"</h1>"_s);
    if (!a_sezione.Periodo.isEmpty()) FSB_Helper->AppendLine(SB::Escape(a_sezione.Periodo));
    Esporta_File_x_Entita(a_sezione.Griglia);
}

// A new helper for each grid keeps its row and column counts from carrying over, while all helpers
// append to the same text in FSB_Helper. A null grid adds nothing, so its section is left with the
// heading and dates.
void TListino_Esporta::Esporta_File_x_Entita(const TListino_GrigliaPrezzi* a_griglia) {
    TGrigliaPrezzi_to_Table_Helper t(FSB_Helper.get());
    t.ToTable(a_griglia);
}

bool TListino_Esporta::IsPercorsoCSV(const QString& a_path) {
    // Just the part after the last dot counts: "prezzi.v2.CSV" is CSV, "prezzi.csv.html" is not.
    // The file need not exist, as only the name is looked at.
    return QFileInfo(a_path.trimmed()).suffix().compare(u"csv"_s, Qt::CaseInsensitive) == 0;
}

// The sections point into the price list's own grids, so a_listino must outlive the result. A null
// price list gives no sections, and null seasons leave at most the seasonal grid.
QList<TListino_Esporta_Sezione> TListino_Esporta::Sezioni(const TListino_List* a_listino,
                                                         const TStagioneEspansa_List* a_stagioni) {
    QList<TListino_Esporta_Sezione> r;
    if (!a_listino) return r;
    // The season price and the surcharges price every kind of list; a grid without any is left out.
    if (const TListino_GrigliaPrezzi* s = a_listino->Stagionali();
        s && !TGrigliaPrezzi_to_Table_Helper::ColonneUsate(s).isEmpty())
        r.append({kTitoloStagionale, QString(), s});
    if (!a_stagioni) return r;
    using Quale = TListino_List_QualeGrigliaUsare_Enum;
    const Quale quale = a_listino->QualeGrigliaUsareEnum();
    // A kind of list this program does not know prices nothing by season.
    if (quale != Quale::llqgu_File_x_DateSpeciali && quale != Quale::llqgu_File_x_Giorni) return r;
    for (const TStagioneEspansa* s : a_stagioni->ToArray()) {
        const TListino_Item* item = a_listino->GetItem_PerStagione(s->StagioneId());
        // A season of the project that this price list has no entry for gets no section at all,
        // not an empty one.
        if (!item) continue;
        // Unlike the seasonal grid, this one is not tested for used columns: a season without
        // prices still appears with its heading and dates.
        r.append({s->Nome(), DateToStr(s->DataDa()) + u" - "_s + DateToStr(s->DataA()),
                  quale == Quale::llqgu_File_x_Giorni ? item->FileEGiorni() : item->FileESpeciali()});
    }
    return r;
}

namespace Listino_Esporta_Unit_detail {
// The packages the document holds, in its order.
QList<const TPacchetto*> PacchettiDelDocumento(const TElencoDi_Pacchetto* a_pacchetti, const TElencoDiIdStringa* a_spiagge) {
    QList<const TPacchetto*> r;
    if (!a_pacchetti) return r;
    for (const TPacchetto* p :
         a_pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)) {
        // A deleted package has no price list to show any more.
        if (!p || p->IsDeleted()) continue;
        // This filter is skipped only for a null list; a list that is given must contain the
        // package's beach.
        if (a_spiagge && !a_spiagge->Exists(p->SpiaggiaId())) continue;
        r.append(p);
    }
    return r;
}
}  // namespace Listino_Esporta_Unit_detail
using Listino_Esporta_Unit_detail::PacchettiDelDocumento;

QString TListino_Esporta::Documento(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                                    const TElencoDiIdStringa* a_spiagge) {
    // Starting from a new builder keeps a second call from appending to the first document. Any
    // pointer taken earlier from SB() is no longer valid after this.
    FSB_Helper = std::make_unique<TEsporta_StringBuilderHelper>();
    Emetti_TitoloDelReport();
    for (const TPacchetto* p : PacchettiDelDocumento(a_pacchetti, a_spiagge)) {
        Emetti_NomePacchetto(p);
        // A package without a price list yields no sections, so only its heading is written.
        for (const TListino_Esporta_Sezione& s : Sezioni(p->PrezzoNuovo(), a_stagioni)) EmettiSezione(s);
    }
    return FSB_Helper->Text();
}

// Static and independent of FSB_Helper, so it can run without disturbing the HTML text that SB()
// exposes.
QString TListino_Esporta::DocumentoCSV(const TElencoDi_Pacchetto* a_pacchetti, const TStagioneEspansa_List* a_stagioni,
                                       const TElencoDiIdStringa* a_spiagge) {
    TCSVExportBuilder csv;
    csv.AppendField_AddQuote(TTraduci::Id(2474));
    csv.CloseLine();
    for (const TPacchetto* p : PacchettiDelDocumento(a_pacchetti, a_spiagge)) {
        csv.CloseLine();
        csv.AppendField_AddQuote(p->Nome());
        csv.CloseLine();
        for (const TListino_Esporta_Sezione& s : Sezioni(p->PrezzoNuovo(), a_stagioni)) {
            csv.AppendField_AddQuote(s.Titolo);
            // The seasonal grid has no dates, so its heading line has one field where a season's
            // line has two.
            if (!s.Periodo.isEmpty()) csv.AppendField_AddQuote(s.Periodo);
            csv.CloseLine();
            TGrigliaPrezzi_to_Table_Helper::ToCSV(s.Griglia, &csv);
        }
    }
    return csv.ToString();
}

bool TListino_Esporta::Emetti_TuttiIPacchetti(const TElencoDiIdStringa* a_spiagge, const QString& a_path,
                                              QString* a_errore) {
    // Holding the shared pointer to the end of the method keeps the project data alive while the
    // raw package pointer taken from it is in use.
    const std::shared_ptr<const TCalvexa_Dati> progetto = DatiDelProgetto().Dati();
    const std::unique_ptr<TStagioneEspansa_List> stagioni = TStagioni_Factory::GetStagioni_Ordinate();
    // With no project loaded this is null, and the file is still written, holding just the report
    // title.
    const TElencoDi_Pacchetto* pacchetti = progetto ? progetto->Pacchetti.get() : nullptr;
    (void)Documento(pacchetti, stagioni.get(), a_spiagge);
    // The HTML has been built by now for either kind of path, so SB() shows it after a CSV export
    // too. The CSV text is built separately and goes to disk as the bytes ToFileBytes makes of it,
    // not through SaveToFile, which would write UTF-8.
    if (IsPercorsoCSV(a_path))
        return TEsporta_StringBuilderHelper::SaveBytesToFile(
            a_path, TPriceList_GridVM_CSV_ExportHelper::ToFileBytes(DocumentoCSV(pacchetti, stagioni.get(), a_spiagge)),
            a_errore);
    // Saves the text that the Documento call above left in FSB_Helper; without that call it would
    // write whatever the builder held before.
    return FSB_Helper->SaveToFile(a_path, a_errore);
}
