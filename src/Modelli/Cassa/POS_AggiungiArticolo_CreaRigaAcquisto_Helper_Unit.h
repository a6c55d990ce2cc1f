#pragma once
// The purchase row of a resource or a package added without its price card: quantity, time,
// dates, price-list row and, for a package, the price from its own price list. Also re-prices an
// existing row from its article (the row pop-up and the wizard's rows).

#include <QString>
#include <memory>

#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"

class TListino_List;
class TModel_Base;

struct TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo {
    QString ModelId;
    TModelType ModelType = TModelTypes::NonSpecificato;
    TModel_Base* ModelObj = nullptr;  // the TRisorsa or TPacchetto; not owned
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione Info_DaViewAggiungiPrenotazione;

    void Clear() { *this = TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo(); }
};

class TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper {
public:
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper();
    ~TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper();
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper(const TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper&) = delete;
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper& operator=(const TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper&) =
        delete;

    // a_modelObj: the TRisorsa (type 1) or TPacchetto (type 2). True for a resource whether or
    // not a row was made; for a package, true when a row was made and it was priced here; false
    // for any other type (no row).
    [[nodiscard]] bool CreaModelloDiRiga_SenzaAprireLaScheda(
        TModelType a_modelType, const QString& a_modelId, TModel_Base* a_modelObj,
        const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info);
    // The row made (the caller owns it), or null; the helper forgets it and the price list.
    std::unique_ptr<TAcquisti_RowModel> GetModel_takeOwnership();
    TModelType SourceModel_ModelType() const { return FSourceModel_ModelType; }

    // Re-prices an existing row from its resource or package; true when the price was
    // refreshed. Spot rows and rows whose id matches nothing are left as they are.
    [[nodiscard]] static bool RigaAcquisto_RicreaModello(TAcquisti_RowModel* a_row);

private:
    std::unique_ptr<TAcquisti_RowModel> FModel;
    TModelType FSourceModel_ModelType = TModelTypes::NonSpecificato;
    TListino_List* FSourceModel_PrezzoNuovo_Weak = nullptr;
};
