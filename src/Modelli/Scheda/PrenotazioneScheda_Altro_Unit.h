#pragma once
// The "Altro" tab of the booking card: the rows that sum a booking up (headings and texts), and
// the manual amounts sheet on which the operator overwrites the total, the paid total, the
// residual and the paid flag. The sheet keeps the booking's one residual: residual = total -
// refunds - paid, so a refund already applied stays counted; the residual may be below 0 after a
// refund larger than it. Main thread.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

class TPrenotazione;

class TPrenotazione_Scheda_StatoPO_ListView_RowVM : public TListView_Row_ViewModel_Base {};

class TPrenotazione_Scheda_StatoPO_ListView_RowVMList : public TListView_Row_ViewModel_List_Base {};

struct TPrenotazione_Scheda_StatoPO_ListView_RowVM_Factory {
    // The rows by the booking's state; 16 and 10 only with the amounts permission.
    static QList<int32_t> Create_RowIds_inFunzioneDiStatoPO(const TPrenotazione* a_po, bool a_puoiMostrareImporti);
    // One data row (1 to 13 but 12), or null.
    static std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVM> CreateVM(const TPrenotazione& a_po, int32_t a_id);
    static std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVMList> CreateVMList(const TPrenotazione& a_po,
                                                                                         const QList<int32_t>& a_ids);
    // Empty without a booking.
    static std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVMList> CreateVMList_inFunzioneDiStatoPO(
        const TPrenotazione* a_po, bool a_puoiMostrareImporti);
    static bool IsHeader(int32_t a_id) { return a_id >= 14 && a_id <= 16; }
    // The heading text of a row id.
    static QString Titolo(int32_t a_id);
    // Row 13.
    static QString TestoAcquisti(const TPrenotazione& a_po);
};

// The manual amounts sheet without its controls: the three texts as typed, the flag, the
// recomputation on each edit and the check and save.
class TSchedaImportiManuale_Modello {
public:
    void ImpostaModello(TPrenotazione* a_po);
    TPrenotazione* Modello() const { return FModel; }

    // The booking's values into the texts ("%m") and the flag.
    void CaricaValori();

    const QString& TestoTotale() const { return FTotale; }
    const QString& TestoPagato() const { return FPagato; }
    const QString& TestoResiduo() const { return FResiduo; }
    bool Pagato() const { return FPagatoFlag; }

    // An edit of the operator, with its recomputation.
    void ModificaTotale(const QString& a_testo);
    void ModificaPagato(const QString& a_testo);
    void ModificaResiduo(const QString& a_testo);
    void ImpostaPagato(bool a_si) { FPagatoFlag = a_si; }

    // Empty when the values may be saved; else the messages.
    QStringList Verifica() const;
    // Writes the four values when the check passes: false (nothing written) otherwise. a_modificato
    // tells whether anything changed; a change adds one history event.
    bool Salva(bool& a_modificato);

    // The limits of the residual (total and paid keep 0 to 1,000,000).
    static constexpr int kResiduoMin = -1000000;
    static constexpr int kMax = 1000000;

private:
    struct TLetto {
        bool Valido = false;
        Currency Valore;
    };
    TLetto Leggi(const QString& a_testo, bool a_residuo) const;
    void RicalcolaResiduo();

    TPrenotazione* FModel = nullptr;
    QString FTotale;
    QString FPagato;
    QString FResiduo;
    bool FPagatoFlag = false;
    // The paid total was given by the residual as typed (from a paid total of 0), not by the operator.
    bool FPagatoDalResiduo = false;
};
