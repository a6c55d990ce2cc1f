/*
 * Arranges the rows of a purchase for display and turns each into a row of ready-made texts.
 * UpdateList empties the view model, takes the order from CreateSorted and adds what CreateRow
 * returns; CreateRow leaves the filling to Update, which can also refresh an existing row. The
 * view model owns its display rows, and deleting one there marks only that display row, not the
 * purchase's. Pictures and colours are looked up by ModelId in the TCalvexa singleton, so they
 * depend on the catalogue loaded at that moment.
 */
#include "Modelli/Cassa/TAcquisti_RowViewModel_Unit.h"

#include <QSet>
#include <algorithm>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

TAcquisti_RowsViewModel::TAcquisti_RowsViewModel() = default;
TAcquisti_RowsViewModel::~TAcquisti_RowsViewModel() = default;

void TAcquisti_RowsViewModel::Add(std::unique_ptr<TAcquisti_RowViewModel> a_row) {
    if (!a_row) return;
    // The comparison is by address, so two different rows with the same FViewModelId are both
    // accepted.
    for (const auto& it : FItems)
        if (it.get() == a_row.get()) throw Exception(ErrorMessageText());
    FItems.push_back(std::move(a_row));
}

// The pointers are borrowed: they stay valid until Clear or the end of this view model.
QList<TAcquisti_RowViewModel*> TAcquisti_RowsViewModel::ToArray() const {
    QList<TAcquisti_RowViewModel*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& it : FItems) out.append(it.get());
    return out;
}

// Finds rows marked deleted too. When ids repeat, the first one added wins.
TAcquisti_RowViewModel* TAcquisti_RowsViewModel::Trova(int32_t a_viewModelId) const {
    for (const auto& it : FItems)
        if (it->FViewModelId == a_viewModelId) return it.get();
    return nullptr;
}

// A row already marked is still found, so a second call returns true as well.
bool TAcquisti_RowsViewModel::Delete(int32_t a_viewModelId) {
    TAcquisti_RowViewModel* row = Trova(a_viewModelId);
    if (!row) return false;
    row->FIsDeleted = true;
    return true;
}

// Spots keep the order they have in a_rows; only their children and the leftover rows are sorted
// by number. For example spot 1, resource 2 of spot 1, package 3 of spot 1 and resource 4 of no
// spot come out as 1, 3, 2, 4.
QList<TAcquisti_RowModel*> TPOS_DocEdit_RowViewModel_Factory::CreateSorted(const QList<TAcquisti_RowModel*>& a_rows) {
    QList<TAcquisti_RowModel*> out;
    out.reserve(a_rows.size());
    // Rows already placed. It keeps a child from being claimed again by a second spot with the
    // same number, and keeps placed rows out of the final group.
    QSet<const TAcquisti_RowModel*> presi;
    const auto perNumero = [](const TAcquisti_RowModel* a, const TAcquisti_RowModel* b) {
        return a->NumeroProgressivoDiInserimento < b->NumeroProgressivoDiInserimento;
    };
    for (TAcquisti_RowModel* posto : a_rows) {
        if (!posto || posto->ModelType != TModelTypes::Posto || presi.contains(posto)) continue;
        out.append(posto);
        presi.insert(posto);
        QList<TAcquisti_RowModel*> figli;
        for (TAcquisti_RowModel* r : a_rows)
            if (r && !presi.contains(r) && r->ModelType != TModelTypes::Posto &&
                r->Parent_NumeroProgressivoDiInserimento == posto->NumeroProgressivoDiInserimento)
                figli.append(r);
        // Packages first, then by insertion number. The sort is stable, so rows with equal numbers
        // keep their order in the purchase.
        std::stable_sort(figli.begin(), figli.end(), [&](const TAcquisti_RowModel* a, const TAcquisti_RowModel* b) {
            const bool pa = a->ModelType == TModelTypes::Pacchetto;
            const bool pb = b->ModelType == TModelTypes::Pacchetto;
            if (pa != pb) return pa;
            return perNumero(a, b);
        });
        for (TAcquisti_RowModel* f : figli) {
            out.append(f);
            presi.insert(f);
        }
    }
    // Also catches rows whose parent number matches no spot, so they are still shown. Null entries
    // are dropped.
    QList<TAcquisti_RowModel*> resto;
    for (TAcquisti_RowModel* r : a_rows)
        if (r && !presi.contains(r)) resto.append(r);
    std::stable_sort(resto.begin(), resto.end(), perNumero);
    out.append(resto);
    return out;
}

void TPOS_DocEdit_RowViewModel_Factory::UpdateList(const TPOS_Acquisto* a_acquisti,
                                                   TAcquisti_RowsViewModel* a_rowsViewModel) {
    if (!a_rowsViewModel) return;
    a_rowsViewModel->Clear();
    if (!a_acquisti) return;
    for (const TAcquisti_RowModel* r : CreateSorted(a_acquisti->ToArray())) a_rowsViewModel->Add(CreateRow(a_acquisti, r));
}

// Returns a row even for a null a_rowModel; it then holds only the default values.
std::unique_ptr<TAcquisti_RowViewModel> TPOS_DocEdit_RowViewModel_Factory::CreateRow(
    const TPOS_Acquisto* a_acquisti, const TAcquisti_RowModel* a_rowModel) {
    auto row = std::make_unique<TAcquisti_RowViewModel>();
    Update(a_acquisti, a_rowModel, row.get());
    return row;
}

// Overwrites the fields of the display row, so it can be reused for another purchase row. With a
// null row on either side nothing changes.
void TPOS_DocEdit_RowViewModel_Factory::Update(const TPOS_Acquisto* a_acquisti, const TAcquisti_RowModel* a_rowModel,
                                               TAcquisti_RowViewModel* a_rowViewModel) {
    if (!a_rowModel || !a_rowViewModel) return;
    const TAcquisti_RowModel& m = *a_rowModel;
    TAcquisti_RowViewModel& v = *a_rowViewModel;
    v.FViewModelId = m.ViewModelId();
    v.FIsDeleted = m.IsDeleted;
    v.FText = m.Nome;
    v.FDetail = m.Descrizione;
    v.FPrezzo = POS_Calcoli_Helper::CurrencyToMoneyText(m.PrezzoTotale);
    v.FQta = m.Qta;
    v.FQta_X_TempoAcquistato_Text = m.ToDisplayText_Quantita_X_TempoAcquistato();
    v.FModelType = m.ModelType;
    v.FModelId = m.ModelId;
    v.FNumeroProgressivoDiInserimento = m.NumeroProgressivoDiInserimento;
    v.FSOLO_IN_MEMORIA_PostoEsistenteDaEditare = m.SOLO_IN_MEMORIA_PostoEsistenteDaEditare;
    // Emptied first because the later branches do not always set them: an empty ModelId or an item
    // not found would otherwise leave the previous picture in a reused row.
    v.FDataDaA.clear();
    v.FImageName.clear();
    v.FColore = 0;

    TDateTime da = 0;
    TDateTime a = 0;
    int32_t gg = 0;
    bool dateOk = false;
    // GetDate can fail by returning false or by raising Exception. Both end in the same error
    // text, so one bad row does not stop the whole list.
    try {
        dateOk = m.GetDate(a_acquisti, da, a, gg);
    } catch (const Exception&) {
        dateOk = false;  // a row without usable dates is shown as such
    }
    if (!dateOk) {
        v.FDataDaA = QStringLiteral("ERRORE: Date.");
    } else {
        QString testo;
        // One day shows a single date, while three days show "3 gg:" with the first and the last
        // date.
        if (gg <= 0)
            testo = QStringLiteral("Date assenti.");
        else if (gg == 1)
            testo = Format(QStringLiteral("1 giorno: %s"), {DateToStr(da)});
        else
            testo = Format(QStringLiteral("%d gg: %s - %s"), {gg, DateToStr(da), DateToStr(a)});
        if (m.IsStagionale) testo = QStringLiteral("STAG. ") + testo;
        // A child with the same first day and the same number of days as its parent gets "= " in
        // front. It is added after the seasonal mark, so a row with both starts with "= STAG. ".
        if (m.ModelType != TModelTypes::Posto && m.Parent_NumeroProgressivoDiInserimento > 0 && a_acquisti) {
            const TAcquisti_RowModel* parent = a_acquisti->Trova_NumProgr(m.Parent_NumeroProgressivoDiInserimento);
            if (parent && parent->DataDa == m.DataDa && parent->TempoAcquistato.Giorni == m.TempoAcquistato.Giorni)
                testo = QStringLiteral("= ") + testo;
        }
        v.FDataDaA = testo;
    }
    // Done after the dates are worked out, so a package row shows neither a period nor the date
    // error, and no price.
    if (m.ModelType == TModelTypes::Pacchetto) {
        v.FDataDaA.clear();
        v.FPrezzo.clear();
    }

    // The texts are complete by now; only the picture and the colour need the id.
    if (m.ModelId.isEmpty()) return;
    const TCalvexa& root = TCalvexa::Instance();
    if (m.ModelType == TModelTypes::Risorsa) {
        if (const TRisorsa* r = root.Risorse() ? root.Risorse()->Find(m.ModelId) : nullptr) {
            v.FImageName = r->ImageName();
            v.FColore = r->Colore();
        }
    } else if (m.ModelType == TModelTypes::Pacchetto) {
        if (const TPacchetto* p = root.Pacchetti() ? root.Pacchetti()->Find(m.ModelId) : nullptr) {
            v.FImageName = p->ImageName();
            v.FColore = p->Colore();
        } else {
            // A package not found gets this fixed colour, whereas a resource not found keeps 0.
            v.FColore = 0xFF000000u;
        }
    } else if (m.ModelType == TModelTypes::Posto) {
        const TTopologia* t = root.Topologia();
        // The picture of a spot depends on the type of its cell; with no topology or no such cell
        // it stays empty.
        if (const TCellaNelSettore* c = t ? t->TrovaCella_SoloCella(m.ModelId) : nullptr)
            v.FImageName = TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(c->TipoCella, true);
        v.FColore = 0;
    }
}
