/*
 * Works out what one purchase row costs and writes the reason as text. A manual price is answered
 * at once from the row. Otherwise a spot is priced with the list of its package and a resource
 * with its own list, in both cases by letting TAcquisti_RowModel_Factory fill a clone and reading
 * the outcome back from it. The outputs are reset first, so leaving early means "not determined",
 * with or without an explanation.
 */
#include "Modelli/Scheda/PrezzoRiga_Spiegazione_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

namespace PrezzoRiga_Spiegazione_Unit_detail {
namespace {

// Shows the values the price list was asked with. The closing blank line separates them from the
// text the caller appends.
QString Parametri(int32_t a_fila, bool a_stagionale) {
    return QStringLiteral("Parametri: \n") + Format(QStringLiteral("  Fila listino: %d"), {a_fila}) +
           QStringLiteral("\n") + (a_stagionale ? QStringLiteral("  Stagionale: Si") : QStringLiteral("  Stagionale: No")) +
           QStringLiteral("\n\n");
}

}  // namespace
}  // namespace PrezzoRiga_Spiegazione_Unit_detail

using namespace PrezzoRiga_Spiegazione_Unit_detail;

void PrezzoRiga_Spiegazione(QString& AText, const TPOS_Acquisto* APurchase, const TAcquisti_RowModel* ARow,
                            bool& ADetermined, Currency& APrice) {
    AText.clear();
    ADetermined = false;
    APrice = Currency();
    if (!APurchase || !ARow) return;

    // Checked before the kind of row, so a manual price needs neither a package nor a catalogue
    // entry.
    if (ARow->PrezzoManuale) {
        ADetermined = true;
        // The field the operator gave priority to is the exact one. A total of 100.00 for 3 days
        // stays 100.00, while a daily price of 33.33 gives 33.33 x 3 = 99.99.
        if (ARow->PrioritaPrezzoTotale) {
            APrice = ARow->PrezzoTotale;
            AText = QStringLiteral(
                "Il prezzo è stato impostato manualmente.\n\nPriorità: Prezzo totale.\n"
                "Il prezzo non è soggetto ad arrotondamento dovuto al numero di giorni.");
        } else {
            APrice = ARow->PrezzoUnitario * Currency(ARow->TempoAcquistato.Giorni);
            AText = QStringLiteral(
                "Il prezzo è stato impostato manualmente.\n\nPriorità: Prezzo giornaliero.\n"
                "Il prezzo è soggetto ad arrotondamento dovuto al numero di giorni.");
        }
        return;
    }

    const TCalvexa& root = TCalvexa::Instance();
    try {
        if (ARow->ModelType == TModelTypes::Posto) {
            // A spot has no price list of its own: its ModelId names the place, and the package is
            // on a separate row linked to it. Without that row the text stays empty too.
            const TAcquisti_RowModel* pacchettoRow = APurchase->Find_Pacchetto_perPosto(ARow->NumeroProgressivoDiInserimento);
            if (!pacchettoRow) return;
            // The clone receives the calculated price, so the purchase is left as it was. Start
            // and length come from the spot, whose stay is the one being priced, even if the
            // package row holds others.
            const auto copia = pacchettoRow->DeepClone();
            copia->DataDa = ARow->DataDa;
            copia->TempoAcquistato = ARow->TempoAcquistato;
            if (copia->ModelId.isEmpty()) {
                AText = QStringLiteral(
                    "Non è possibile determinare automaticamente un prezzo perché non è stato selezionato il Pacchetto.");
                return;
            }
            // A project without a package catalogue is treated like a package that cannot be
            // found.
            TPacchetto* pacchetto = root.Pacchetti() ? root.Pacchetti()->Find(copia->ModelId) : nullptr;
            if (!pacchetto) {
                AText = QStringLiteral(
                    "Errore: Non è possibile determinare automaticamente un prezzo perché il Pacchetto selezionato non è "
                    "stato individuato.");
                return;
            }
            // The same spot can cost differently by its row in the price list, so that row is
            // derived from the place before the list is read.
            const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(ARow->ModelId);
            copia->IsStagionale = ARow->IsStagionale;
            TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(pacchetto->PrezzoNuovo(), ARow->DataDa,
                                                                    ARow->TempoAcquistato.Giorni, fila, copia.get());
            // The factory reports through the clone: this flag says whether PrezzoTotale may be
            // used. When it is false, APrice keeps the zero set at the start.
            if (copia->PrezzoDeterminato) {
                ADetermined = true;
                APrice = copia->PrezzoTotale;
                AText = Format(QStringLiteral("Il prezzo è stato determinato automaticamente, utilizzando il listino del "
                                              "Pacchetto %s."),
                               {pacchetto->Nome()}) +
                        QStringLiteral("\n\n") + Parametri(fila, copia->IsStagionale);
            } else {
                AText = QStringLiteral("Il prezzo non è stato determinato.\n\n");
            }
            // Appended in both cases, so whatever the calculation noted reaches the operator even
            // beside a determined price.
            AText += copia->Prezzo_DeterminaErrore + QStringLiteral("\n");
            return;
        }
        // Rows that are neither a spot nor a resource pass through with an empty text, no price
        // and ADetermined false.
        if (ARow->ModelType == TModelTypes::Risorsa) {
            // A resource is priced by the place it is booked for, so it needs CellaId both to find
            // the spot's row and to get the price-list row.
            if (ARow->CellaId.isEmpty()) {
                AText = QStringLiteral(
                    "Non è possibile determinare automaticamente il prezzo della risorsa perché il rigo Risorsa non "
                    "contiene un riferimento al posto prenotato.");
                return;
            }
            const TAcquisti_RowModel* principale = APurchase->FindCell_byCellId(ARow->CellaId);
            if (!principale) {
                AText = QStringLiteral(
                    "Non è possibile determinare automaticamente il prezzo della risorsa perché non è stata trovato il "
                    "rigo fattura principale.");
                return;
            }
            if (ARow->ModelId.isEmpty()) {
                AText = QStringLiteral(
                    "Non è possibile determinare automaticamente il prezzo della risorsa perché nel rigo fattura è stata "
                    "selezionata la Risorsa.");
                return;
            }
            // Here ModelId is the resource's own id, unlike on a spot row, where it names the
            // place.
            TRisorsa* risorsa = root.Risorse() ? root.Risorse()->Find(ARow->ModelId) : nullptr;
            if (!risorsa) {
                AText = QStringLiteral(
                    "Non è possibile determinare automaticamente il prezzo della risorsa perché la Risorsa non è stata "
                    "trovata nella cache in memoria.");
                return;
            }
            const auto copia = ARow->DeepClone();
            const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(ARow->CellaId);
            copia->IsStagionale = ARow->IsStagionale;
            // A resource taken for exactly the spot's stay follows the spot's seasonal setting. If
            // both start on day 1 for 30 days and the spot is seasonal, the resource is priced as
            // seasonal; with 29 days it keeps its own setting. A resource already marked seasonal
            // is left so.
            if (ARow->DataDa == principale->DataDa &&
                ARow->TempoAcquistato.Giorni == principale->TempoAcquistato.Giorni && !ARow->IsStagionale)
                copia->IsStagionale = principale->IsStagionale;
            TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(risorsa->PrezzoNuovo(), ARow->DataDa,
                                                                    ARow->TempoAcquistato.Giorni, fila, copia.get());
            if (copia->PrezzoDeterminato) {
                ADetermined = true;
                APrice = copia->PrezzoTotale;
                // The flag is taken from the clone, so the text shows the seasonal setting really
                // used, including one inherited from the spot.
                AText = QStringLiteral(
                            "Il prezzo della risorsa è stato determinato automaticamente, utilizzando il listino.\n\n") +
                        Parametri(fila, copia->IsStagionale);
            } else {
                AText = Format(QStringLiteral("Il prezzo della risorsa \"%s\" non è stato determinato."),
                               {risorsa->Nome()}) +
                        QStringLiteral("\n\n");
            }
            AText += copia->Prezzo_DeterminaErrore + QStringLiteral("\n");
        }
    } catch (const std::exception&) {
        // The explanation is for display: a price list that cannot be read gives no price.
        AText.clear();
        // The exception may come after a price was already stored, for instance while the text is
        // being built, so the three outputs are reset together.
        ADetermined = false;
        APrice = Currency();
    }
}
