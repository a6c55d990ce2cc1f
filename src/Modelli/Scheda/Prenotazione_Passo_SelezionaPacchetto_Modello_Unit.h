#pragma once
// The package step of the add-booking wizard without its screen: which packages are offered for
// a search request (only the compatible ones, or all those of its beaches), the hint above the
// list, the message of an empty list, and each package's price for the purchase row whose
// package is being chosen (worked out on a copy of the purchase).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"

class TCercaPacchettiCompatibili_Richiesta;
class TPOS_Acquisto;
class TPacchetto;

// Ordinals in this order; never reorder.
enum class TMostraPacchetti_Enum : uint8_t {
    MostraPacchetti_NON_SPECIFICATO = 0,
    MostraPacchetti_SoloPacchettiCompatibili = 1,
    MostraPacchetti_Tutti = 2,
};

namespace TPacchetti_Ids {
// The package id that means no package.
inline const QString NessunPacchetto = QStringLiteral("{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}");
}  // namespace TPacchetti_Ids

class TPrenotazione_Passo_SelezionaPacchetto_Modello {
public:
    TPrenotazione_Passo_SelezionaPacchetto_Modello();
    ~TPrenotazione_Passo_SelezionaPacchetto_Modello();
    TPrenotazione_Passo_SelezionaPacchetto_Modello(const TPrenotazione_Passo_SelezionaPacchetto_Modello&) = delete;
    TPrenotazione_Passo_SelezionaPacchetto_Modello& operator=(const TPrenotazione_Passo_SelezionaPacchetto_Modello&) = delete;

    // Takes the request, copies the purchase (none allowed), chooses the filter and, with
    // a_aggiorna, builds the list; without it only empties the hint.
    void ImpostaParametri(std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> a_richiesta, bool a_aggiorna,
                          const TPOS_Acquisto* a_purchase, int32_t a_rowNum, const QString& a_beachName);
    // A filter button: true when the filter changed and the list was built again.
    [[nodiscard]] bool ImpostaFiltro(TMostraPacchetti_Enum a_filtro);
    void Costruisci();
    void PrimaDiChiamareFree();

    TMostraPacchetti_Enum Filtro() const { return FFiltroSoloCompatibiliTutti; }
    // False: no request or an empty one; the filter bar collapses.
    bool FiltriAbilitati() const { return FFiltriAbilitati; }
    const QList<TPacchetto*>& Pacchetti() const { return FPacchettiCompatibiliArray; }
    const QString& Suggerimento() const { return FSuggerimento; }
    // The message over an empty list that names the beach; empty otherwise.
    const QString& TestoNessunPacchetto() const { return FTestoNessunPacchetto; }
    const TPOS_Acquisto* Purchase() const { return FPurchase.get(); }
    int32_t RowNum() const { return FPurchase_RowNum; }

    // The package on the row being chosen, priced as the spot would be; false without a price.
    [[nodiscard]] bool Prezzo(const TPacchetto* a_pacchetto, Currency& a_prezzo) const;
    // The same for any purchase and row number (the package list calls it).
    [[nodiscard]] static bool PrezzoPerRiga(const TPOS_Acquisto* a_purchase, int32_t a_rowNum,
                                            const TPacchetto* a_pacchetto, Currency& a_prezzo);

private:
    std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> FRichiesta;
    TMostraPacchetti_Enum FFiltroSoloCompatibiliTutti = TMostraPacchetti_Enum::MostraPacchetti_NON_SPECIFICATO;
    bool FFiltriAbilitati = false;
    QList<TPacchetto*> FPacchettiCompatibiliArray;
    std::unique_ptr<TPOS_Acquisto> FPurchase;
    int32_t FPurchase_RowNum = 0;
    QString FBeachName;
    QString FSuggerimento;
    QString FTestoNessunPacchetto;
};
