/*
 * Supplies the choices, checks and preview for numbering a beach's elements. Directions become
 * list rows with ids from a shared counter, and a chosen id is turned back into its row by a
 * linear search. Element counts become one flat list of headers and element rows, and selected ids
 * are later resolved against that list into a total and a set of icon groups. The start number and
 * the prefix are checked as typed text, and the preview runs the numbering walk over a three by
 * three grid.
 */
#include "Modelli/GridEditor/WizNumerazione_Unit.h"

#include <atomic>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/GridEditor/Numerazione_Marzo2016_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Shared by all the direction lists and incremented before use, so ids start at 1 and a rebuilt
// list gets new ones; an id kept from an older list does not match in the new one.
std::atomic<int32_t> s_viewModelId{0};
}

TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel::TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel(
    TOrdinamentoElementiInGriglia a_valore)
    : FViewModelId(++s_viewModelId), FEnumValue(a_valore), FText(TOrdinamentoElementiInGrigliaHelper::ToMultilineExampleText(a_valore)) {}

// The row stays owned by FRowsArray, so the pointer is valid only while this list lives. An
// unknown id gives null.
const TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel*
TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels::ViewModelId_to_ViewModel(int32_t a_id) const {
    for (const auto& r : FRowsArray)
        if (r->FViewModelId == a_id) return r.get();
    return nullptr;
}

std::unique_ptr<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels>
TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel_Factory::CreateItemsVM(
    const QList<TOrdinamentoElementiInGriglia>& a_direzioni) {
    auto vm = std::make_unique<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels>();
    for (const TOrdinamentoElementiInGriglia d : a_direzioni)
        vm->FRowsArray.push_back(std::make_unique<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel>(d));
    return vm;
}

QList<TOrdinamentoElementiInGriglia> TWizNumerazione_Helper::DirezioniOfferte() {
    QList<TOrdinamentoElementiInGriglia> out;
    // The sequence here is the order of the returned list. The cast checks nothing, so each number
    // must be a value of the enum.
    for (const int v : {5, 6, 7, 8, 9, 10, 11, 12, 2, 3}) out.append(TOrdinamentoElementiInGriglia(v));
    return out;
}

QList<TWizNumerazione_RigaElemento> TWizNumerazione_Helper::RigheElementi(
    const TTopologia_ContaElementiNellaSpiaggia_PerIcona_List* a_conta) {
    QList<TWizNumerazione_RigaElemento> out;
    if (!a_conta) return out;
    // Without this flag, a first item whose type equals the zero value of tipo would get no
    // header.
    bool primo = true;
    TIconeArea_Insieme_TipoEnum tipo{};
    for (const auto* item : a_conta->ToArray()) {
        // Skipped ahead of the type comparison, so a walkway neither adds a row nor opens a
        // header.
        if (TIconeAreaHelper::Insieme_IsPasserella(item->IconaInsieme())) continue;
        const TIconeArea_Insieme_TipoEnum t = TIconeAreaHelper::Insieme_to_Tipo(item->IconaInsieme());
        // A header opens whenever the type differs from the previous item's, which relies on
        // a_conta listing equal types together. Types A, A, B give header A, two rows, header B,
        // one row; a type split in two places would get two headers, each with the full sum.
        if (primo || t != tipo) {
            TWizNumerazione_RigaElemento h;
            h.Header = true;
            h.Testo = Format(u"%s (%d)"_s, {TIconeAreaHelper::Tipo_to_DisplayText(t), a_conta->Sum(t)});
            out.append(h);
            tipo = t;
            primo = false;
        }
        TWizNumerazione_RigaElemento r;
        r.ContaVMId = item->ViewModelId();
        r.Insieme = item->IconaInsieme();
        r.Count = item->Count();
        r.Testo = u"   "_s + Format(u"%d x "_s, {item->Count()}) + ElementoSpiaggia_KindToText(item->IconaInsieme());
        out.append(r);
    }
    return out;
}

// Ids 4 and 7 with counts 10 and 3 give 13. An unknown id adds nothing, and an id passed twice
// counts twice.
int32_t TWizNumerazione_Helper::NumeroDiSelezionati(const QList<TWizNumerazione_RigaElemento>& a_righe,
                                                    const QList<int32_t>& a_ids) {
    int32_t n = 0;
    for (const int32_t id : a_ids)
        for (const auto& r : a_righe)
            if (!r.Header && r.ContaVMId == id) n += r.Count;
    return n;
}

// The result follows the order of a_ids, not of the rows, and holds each group once even if
// several ids share it.
QList<TIconeArea_Insieme_Enum> TWizNumerazione_Helper::InsiemiSelezionati(const QList<TWizNumerazione_RigaElemento>& a_righe,
                                                                         const QList<int32_t>& a_ids) {
    QList<TIconeArea_Insieme_Enum> out;
    for (const int32_t id : a_ids)
        for (const auto& r : a_righe)
            if (!r.Header && r.ContaVMId == id && !out.contains(r.Insieme)) out.append(r.Insieme);
    return out;
}

// Falls back to 1 instead of failing: " 12 " gives 12, while an empty text, "abc", "0" and "-3"
// give 1. VerificaIniziaDa is the one that reports bad input.
int32_t TWizNumerazione_Helper::LeggiIniziaDa(const QString& a_testo) {
    bool ok = false;
    const int v = a_testo.trimmed().toInt(&ok);
    return ok && v > 0 ? v : 1;
}

bool TWizNumerazione_Helper::VerificaIniziaDa(const QString& a_testo, QString& a_messaggio) {
    a_messaggio.clear();
    const QString t = a_testo.trimmed();
    // Empty is accepted because LeggiIniziaDa reads it as 1.
    if (t.isEmpty()) return true;
    bool ok = false;
    // The wider type lets a number too big for int, such as 3000000000, reach the range message
    // below instead of being reported as not a number.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) {
        a_messaggio = u"\"Inizia da\" non è valido. Digitare un numero 1..n."_s;
        return false;
    }
    if (v < 1 || v > 999999) {
        a_messaggio = u"\"Inizia da\" è un numero 1..n."_s;
        return false;
    }
    return true;
}

bool TWizNumerazione_Helper::VerificaPrefisso(const QString& a_testo, QString& a_messaggio) {
    a_messaggio.clear();
    qsizetype i = 0;
    while (i < a_testo.size() && a_testo.at(i).isSpace()) ++i;
    // Tested before the empty check, so a prefix made only of spaces is refused too. Spaces
    // further in, as in "A 1", pass.
    if (i > 0) {
        a_messaggio = u"Il prefisso non può iniziare con uno spazio."_s;
        return false;
    }
    if (a_testo.isEmpty()) return true;
    // The number follows the prefix directly, so prefix "1" with number 5 would read as 15.
    if (u"0123456789"_s.contains(a_testo.at(0))) {
        a_messaggio = u"Il prefisso non può iniziare con un numero."_s;
        return false;
    }
    return true;
}

// Draws the grid with a "[row.column]" placeholder in each cell, then replaces the placeholders in
// the order of the walk, so the layout stays fixed whatever the direction.
QString TWizNumerazione_Helper::Anteprima(TOrdinamentoElementiInGriglia a_direzione, const QString& a_prefisso, int32_t a_start) {
    QString testo;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c > 0) testo += u"   "_s;
            testo += Format(u"[%d.%d]"_s, {r, c});
        }
        testo += u'\n';
    }
    TOrdinamento_Marzo2016 walk;
    walk.Prepara(a_direzione, 3, 3, a_start);
    // Held one below the number of the next cell: a start of 10 gives 9 here, 10 in the first cell
    // visited and 18 in the ninth.
    int32_t contatore = a_start - 1;
    // True means the walk is over, so the call has to come before each GetSuccessivo.
    while (!walk.VaiAColonnaSuccessiva()) {
        const TGetNextResult res = walk.GetSuccessivo();
        if (!res.Valido) throw Exception(u"Error Message"_s);
        const QString segnaposto = Format(u"[%d.%d]"_s, {res.RowIndexBase0, res.ColumnIndexBase0});
        // A code supplied by the walk replaces the plain number after the prefix; the counter
        // advances either way.
        const QString valore = res.SequenzaCodice.isEmpty() ? Format(u"%s%d"_s, {a_prefisso, contatore + 1})
                                                            : Format(u"%s%s"_s, {a_prefisso, res.SequenzaCodice});
        testo.replace(segnaposto, valore);
        ++contatore;
    }
    return testo;
}
