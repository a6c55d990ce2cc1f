/*
 * Produces the editor's fixed rows for a package. ToVM decides which kinds appear and in which
 * order, and UpdateViewModel fills a row from its kind number alone, so one row can be refreshed
 * later without rebuilding the list. The kind and the resource id are stored in the row's user
 * data, where they can be read back.
 */
#include "Modelli/Scheda/Pacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// With a null package UpdateViewModel returns at once, so the list still gets its two or three
// rows, left as constructed.
std::unique_ptr<TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO> TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::ToVM(
    const TPacchetto* a_pacchetto, bool, bool a_usePrice) {
    using Q = TPacchetti_Scheda_Elemento_Quale_NUOVO_Enum;
    auto out = std::make_unique<TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO>();
    // The list order is the display order and does not follow the enum values: with a price the
    // kinds run 1, 5, 2.
    QList<Q> kinds{Q::Pacchetto_AddEdit_Riga_Quale_NomeEDescrizione};
    if (a_usePrice) kinds << Q::Pacchetto_AddEdit_Riga_Quale_Prezzo;
    kinds << Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore;
    for (const Q k : kinds) {
        auto row = std::make_unique<TPacchetti_Scheda_Elemento_ViewModel_NUOVO>();
        UpdateViewModel(row.get(), a_pacchetto, int32_t(k), QString());
        out->Add(std::move(row));
    }
    return out;
}

void TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::UpdateViewModel(TListView_Row_ViewModel_Base* a_row,
                                                                        const TPacchetto* a_pacchetto, int32_t a_quale,
                                                                        const QString& a_risorsaId) {
    using Q = TPacchetti_Scheda_Elemento_Quale_NUOVO_Enum;
    if (!a_row || !a_pacchetto) return;
    a_row->SetIsHeader(false);
    a_row->SetUserData_Integer(a_quale);
    a_row->SetUserData_String(a_risorsaId);
    // The picture is dropped for every kind first, because a reused row may still show the one
    // from an earlier fill.
    a_row->DeallocaBitmap();
    a_row->SetImageName(QString());
    switch (Q(a_quale)) {
    case Q::Pacchetto_AddEdit_Riga_Quale_NomeEDescrizione:
        a_row->SetText(TTraduci::Id(328));
        a_row->SetDetail(a_pacchetto->Nome().isEmpty() ? TTraduci::Id(329) : a_pacchetto->Nome());
        a_row->SetImageName(TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbPacchetti_Nome));
        break;
    case Q::Pacchetto_AddEdit_Riga_Quale_ImmagineOColore:
        a_row->SetText(TTraduci::Id(330));
        // An image takes precedence over a colour in the text, and colour 0 counts as no colour. A
        // package with both an image and colour 5 gets text 332, one with only the colour gets
        // 333, one with neither gets 331. The image name and the colour are both handed to the row
        // in each case.
        a_row->SetDetail(!a_pacchetto->ImageName().isEmpty() ? TTraduci::Id(332)
                         : a_pacchetto->Colore() != 0    ? TTraduci::Id(333)
                                                         : TTraduci::Id(331));
        a_row->SetImageName(a_pacchetto->ImageName());
        a_row->SetColor(a_pacchetto->Colore());
        break;
    case Q::Pacchetto_AddEdit_Riga_Quale_Prezzo:
        a_row->SetText(TTraduci::Id(338));
        a_row->SetDetail(QString());
        a_row->SetImageName(TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbPacchetti_Prezzo));
        break;
    default:
        // Reached by kinds 0, 3, 4 and 6 and by numbers outside the enum. The row has already been
        // reset and tagged with the kind by then.
        throw Exception(Format(u"ERR! Quale: %d."_s, {a_quale}));
    }
}
