/*
 * Builds and refills the resource rows of one package. CreateVM sorts the package's entries,
 * numbers them and makes a row for each, but hands UpdateRowVM only the resource id. UpdateRowVM
 * then looks the id up twice: in the package for the quantity and stored name, and in the project
 * for the current name and picture. An existing row can therefore be refreshed with the same call
 * that filled it.
 */
#include "Modelli/Scheda/ElencoRisorseNelPacchetto_ViewModel_Factory_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// The static_cast holds because CreateVM puts no other row type in this list. The first match
// wins, and null means no row has that id.
TElencoRisorseNelPacchetto_Row_ViewModel* TElencoRisorseNelModello_ViewModel::Find_BySettoreId(const QString& a_risorsaId) const {
    for (TListView_Row_ViewModel_Base* r : ToArray()) {
        auto* row = static_cast<TElencoRisorseNelPacchetto_Row_ViewModel*>(r);
        if (row->FSettoreId == a_risorsaId) return row;
    }
    return nullptr;
}

std::unique_ptr<TElencoRisorseNelModello_ViewModel> TElencoRisorseNelPacchetto_ViewModel_Factory::CreateVM(TPacchetto* a_pacchetto) {
    auto out = std::make_unique<TElencoRisorseNelModello_ViewModel>();
    if (!a_pacchetto) return out;
    const QList<TPacchetto_Risorsa*> elementi = a_pacchetto->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE);
    int32_t pos = 0;
    // Closes the gaps in the stored positions: 2, 5, 9 become 1, 2, 3. This writes to the package
    // itself, which is why a_pacchetto is not const here.
    for (TPacchetto_Risorsa* e : elementi) e->SetPosizioneOrdinale(++pos);
    for (TPacchetto_Risorsa* e : elementi) {
        auto row = std::make_unique<TElencoRisorseNelPacchetto_Row_ViewModel>();
        UpdateRowVM(a_pacchetto, e->RisorsaId(), row.get());
        (void)out->Internal_Add(std::move(row));
    }
    return out;
}

void TElencoRisorseNelPacchetto_ViewModel_Factory::UpdateRowVM(const TPacchetto* a_pacchetto, const QString& a_risorsaId,
                                                              TElencoRisorseNelPacchetto_Row_ViewModel* a_row) {
    if (!a_row) return;
    a_row->FSettoreId = a_risorsaId;
    a_row->SetModelId(a_risorsaId);
    // Cleared before the early returns below, so a reused row cannot keep the picture or detail of
    // its previous content.
    a_row->SetDetail(QString());
    a_row->SetImageName(QString());
    a_row->DeallocaBitmap();
    const TPacchetto_Risorsa* e = a_pacchetto ? a_pacchetto->RisorsaTrova(a_risorsaId) : nullptr;
    // The package has no entry for this id, or there is no package, so neither a quantity nor a
    // stored name is available.
    if (!e) {
        a_row->SetText(u"ERR!"_s);
        return;
    }
    const TRisorse* risorse = DatiDelProgetto().Risorse();
    const TRisorsa* r = risorse ? risorse->Find(a_risorsaId) : nullptr;
    if (!r) {
        a_row->SetText(TTraduci::Id(342));
        a_row->SetDetail(e->RisorsaNome());
        return;
    }
    a_row->SetText(Format(u"%d  x  %s"_s, {e->Qta(), r->Nome()}));
    a_row->SetImageName(r->ImageName());
    if (const QImage* b = r->Bitmap()) a_row->AssignBitmap(b);
}
