/*
 * Fills the list of beaches shown to the user and carries out adding and deleting on the topology.
 * The factory turns each beach that passes the filter into a row holding its id, and the
 * operations go back from row to beach through that id, never through a stored pointer. Deleting
 * therefore runs in steps: the question for the selected tags, the ids of those rows, then the
 * removal by id. Adding and deleting change only the topology; the rows have to be refreshed
 * separately.
 */
#include "Modelli/GridEditor/ElencoAree_ViewModel_Unit.h"

#include <QImage>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// The two editor filters split the beaches at version 2, so a beach passes exactly one of them. A
// null beach fails every filter, including the one that takes all.
bool TElencoAree_ViewModel_Factory::PassaFiltro(const TSpiaggia* a_spiaggia, TFiltroQualeEditor_Enum a_filtro) {
    if (!a_spiaggia) return false;
    switch (a_filtro) {
        case TFiltroQualeEditor_Enum::fqe_SoloEditorPrecedente: return a_spiaggia->VersioneEditor < 2;
        case TFiltroQualeEditor_Enum::fqe_SoloEditorGrid: return a_spiaggia->VersioneEditor > 1;
        case TFiltroQualeEditor_Enum::fqe_Tutti: break;
    }
    return true;
}

// Shows code and name together only when both are filled in, so the separator never stands beside
// an empty half.
QString TElencoAree_ViewModel_Factory::TestoRiga(const TSpiaggia* a_spiaggia) {
    if (!a_spiaggia) return {};
    if (!a_spiaggia->Codice.isEmpty() && !a_spiaggia->Nome.isEmpty())
        return Format(u"%s  |  %s"_s, {a_spiaggia->Codice, a_spiaggia->Nome});
    return a_spiaggia->Codice.isEmpty() ? a_spiaggia->Nome : a_spiaggia->Codice;
}

QString TElencoAree_ViewModel_Factory::DettaglioRiga(const TSpiaggia* a_spiaggia) {
    if (!a_spiaggia) return {};
    // Beaches of the newer editor are summed up by kind of element, older ones by sectors and
    // spots.
    if (a_spiaggia->VersioneEditor > 1) {
        const auto conta = a_spiaggia->ContaElementi();
        return conta ? conta->ToString_PerInsiemeTipo() : QString();
    }
    const int settori = a_spiaggia->Settori() ? a_spiaggia->Settori()->Count() : 0;
    // None, one and several sectors have texts of their own; only the last takes the number.
    QString s = settori == 0 ? TTraduci::Id(139) : settori == 1 ? TTraduci::Id(140) : Format(TTraduci::Id(141), {settori});
    const int32_t posti = a_spiaggia->Settori() ? a_spiaggia->Settori()->ContaCelle().TotaleCelle : 0;
    if (settori > 0 && posti > 0)
        s += u"  |  "_s + (posti == 1 ? TTraduci::Id(142) : Format(TTraduci::Id(143), {posti}));
    return s;
}

// Serves new rows and rows already in use, so it sets each shown value again. With a null beach
// the row keeps what it had.
void TElencoAree_ViewModel_Factory::UpdateRowVM(const TSpiaggia* a_spiaggia, TElencoAree_Row_ViewModel* a_row) {
    if (!a_spiaggia || !a_row) return;
    a_row->SetText(TestoRiga(a_spiaggia));
    a_row->SetDetail(DettaglioRiga(a_spiaggia));
    // Dropped before the new picture is tried, otherwise a reused row would keep showing the old
    // one when the beach has none or it cannot be read.
    a_row->DeallocaBitmap();
    bool conImmagine = false;
    if (!a_spiaggia->ImmagineDiSfondoPercorsoENome.isEmpty()) {
        // A picture that cannot be read leaves the coloured badge.
        try {
            const QString percorso = TQBX_PathHelper::RisolviPercorso(a_spiaggia->ImmagineDiSfondoPercorsoENome);
            QImage img;
            if (TDOSHelper::FileExists(percorso) && img.load(percorso) && !img.isNull()) {
                a_row->AssignBitmap(&img);
                conImmagine = true;
            }
        } catch (const std::exception&) {
            conImmagine = false;
        }
    }
    // A colour of 0 means none chosen and gets the default blue, but only for the badge; with a
    // picture the 0 is passed on unchanged.
    a_row->SetColor(a_spiaggia->Colore == 0 && !conImmagine ? 0xFF1E90FFu : a_spiaggia->Colore);
    a_row->SetColor_Shape(conImmagine ? TQBX_ListViewColorShape_Enum::ListViewColorShape_Rect
                                      : TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
    // The badge shows the first character of the code, so "B12" gives "B"; a picture or an empty
    // code leaves it without text.
    a_row->SetColor_Text(conImmagine || a_spiaggia->Codice.isEmpty() ? QString() : a_spiaggia->Codice.left(1));
    a_row->FSpiaggiaId = a_spiaggia->Id;
    a_row->SetUserData_String(a_spiaggia->Id);
}

std::unique_ptr<TElencoAree_Row_ViewModel> TElencoAree_ViewModel_Factory::CreateRowVM(const TSpiaggia* a_spiaggia) {
    auto row = std::make_unique<TElencoAree_Row_ViewModel>();
    UpdateRowVM(a_spiaggia, row.get());
    return row;
}

std::unique_ptr<TElencoAree_ViewModel> TElencoAree_ViewModel_Factory::CreateVM(const TElencoDi_Spiaggia* a_spiagge,
                                                                              TFiltroQualeEditor_Enum a_filtro) {
    // The result is never null: a missing list gives an empty model.
    auto vm = std::make_unique<TElencoAree_ViewModel>();
    if (!a_spiagge) return vm;
    for (const TSpiaggia* s : a_spiagge->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia))
        if (PassaFiltro(s, a_filtro)) vm->Internal_Add(CreateRowVM(s));
    return vm;
}

// Returns the new beach, which belongs to the topology's list, so the caller must not delete it.
// Null comes with a message when the list refuses the beach, and with an empty message when there
// is no list at all.
TSpiaggia* TElencoAree_Operazioni::AggiungiSpiaggia(TTopologia* a_topologia, QString& a_messaggio) {
    a_messaggio.clear();
    if (!a_topologia || !a_topologia->Spiagge()) return nullptr;
    TElencoDi_Spiaggia* spiagge = a_topologia->Spiagge();
    if (!spiagge->PuoiAggiungere()) {
        a_messaggio = TTraduci::Id(1021);
        return nullptr;
    }
    auto s = std::make_unique<TSpiaggia>();
    s->Id = TQBX_GUIDHelper::NewGUID_AsString();
    QString codice, nome;
    if (spiagge->SuggerisciNomePerNuovaSpiaggia(codice, nome)) {
        s->Codice = codice;
        s->Nome = nome;
    }
    s->Colore = 0;
    s->Larghezza = 100;
    s->Altezza = 100;
    // Taken before the move, which leaves s empty.
    TSpiaggia* raw = s.get();
    if (!spiagge->Add(std::move(s))) {
        a_messaggio = TTraduci::Id(1021);
        return nullptr;
    }
    return raw;
}

QString TElencoAree_Operazioni::DescriviSpiaggia(const TTopologia* a_topologia, const TElencoAree_Row_ViewModel* a_row) {
    if (!a_row) return {};
    const TSpiaggia* s = a_topologia && a_topologia->Spiagge() ? a_topologia->Spiagge()->Find(a_row->FSpiaggiaId) : nullptr;
    // A beach that is no longer in the topology is described by the text its row still shows.
    if (!s) return a_row->Text();
    QString t = TSpiaggia::GetNomeModello() + u' ' + (s->Nome.isEmpty() ? TTraduci::Id(132) : s->Nome);
    if (!s->Codice.isEmpty()) t += Format(u" Codice: %s"_s, {s->Codice});
    const int32_t visibili = s->NumeroTotaleDiCelleVisibili();
    t += visibili > 0 ? Format(u", Spazi: %d."_s, {visibili}) : u", vuota."_s;
    return t;
}

QString TElencoAree_Operazioni::DomandaElimina(const TTopologia* a_topologia, const TElencoAree_ViewModel* a_rows,
                                               const QList<int32_t>& a_tags) {
    if (a_tags.isEmpty()) return {};
    if (a_tags.size() == 1) {
        QString d = DescriviSpiaggia(a_topologia, a_rows ? a_rows->Row(a_tags.first()) : nullptr);
        // Covers a tag without a row and a row without text, so the question still has something
        // to name.
        if (d.isEmpty()) d = TTraduci::Id(136);
        return Format(TTraduci::Id(2757), {d});
    }
    return Format(TTraduci::Id(2758), {int32_t(a_tags.size())});
}

// Tags that are zero or negative, or that have no row, are skipped, so the result can be shorter
// than the selection.
QStringList TElencoAree_Operazioni::SpiaggiaIdDiRighe(const TElencoAree_ViewModel* a_rows, const QList<int32_t>& a_tags) {
    QStringList ids;
    if (!a_rows) return ids;
    for (const int32_t tag : a_tags) {
        if (tag <= 0) continue;
        if (const TElencoAree_Row_ViewModel* r = a_rows->Row(tag)) ids.append(r->FSpiaggiaId);
    }
    return ids;
}

QStringList TElencoAree_Operazioni::EliminaSpiagge(TTopologia* a_topologia, const QStringList& a_spiaggiaIds) {
    QStringList eliminate;
    if (!a_topologia || !a_topologia->Spiagge()) return eliminate;
    for (const QString& id : a_spiaggiaIds) {
        // Looked up first, so the returned list names only beaches that were present when their
        // turn came.
        if (!a_topologia->Spiagge()->Find(id)) continue;
        a_topologia->Spiagge()->Delete(id);
        eliminate.append(id);
    }
    return eliminate;
}
