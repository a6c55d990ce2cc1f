/*
 * Fills a caller's price grid from a list of seasons, one row per season in order of start date,
 * with columns numbered from 1 in the requested unit. The shorter overload only fetches the
 * seasons through the view repository and passes them to the longer one, which does the building.
 * The grid is cleared before the unit is checked, so an unsupported unit raises with the old
 * content already gone.
 */
#include "Modelli/Prezzi/Listino_GrigliaPrezzi_Factory_Unit.h"

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"

using namespace Qt::StringLiterals;
using TColUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

bool TListino_GrigliaPrezzi_Factory::PreparaDaStagioni(const TStagioni* a_seasons, TColUdM a_columnUoM,
                                                       int32_t a_columns, TListino_GrigliaPrezzi* a_grid) {
    if (!a_grid) return false;
    a_grid->Clear();
    switch (a_columnUoM) {
        case TColUdM::l_gp_c_udm_Quantita:
            if (a_columns <= 0) a_columns = 10;
            break;
        case TColUdM::l_gp_c_udm_TempoInOre:
        case TColUdM::l_gp_c_udm_TempoInGiorni:
            if (a_columns <= 0) a_columns = 8;
            break;
        default:
            throw Exception(u"Error Message"_s);
    }
    const QList<TStagione*> seasons =
        a_seasons ? a_seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC) : QList<TStagione*>();
    a_grid->SetGrigliaPrezziId(TPrimaryKeyHelper::NewPK_GUID_String());
    a_grid->SetDescrizione(QString());
    a_grid->SetPrezzo_IVAId(QString());
    a_grid->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    a_grid->SetColonne_UdM(a_columnUoM);
    // The size comes before the two loops, which address rows and columns by index.
    a_grid->ImpostaNumeroDiColonneRighe(a_columns, int32_t(seasons.size()));
    for (int32_t i = 0; i < int32_t(seasons.size()); ++i)
        a_grid->ImpostaRiga(i, seasons[i]->StagioneId(), 0, 0, seasons[i]->Nome());
    // With 8 columns, c runs from 0 to 7 and the columns get the values 1 to 8.
    for (int32_t c = 0; c < a_columns; ++c) a_grid->ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    return true;
}

bool TListino_GrigliaPrezzi_Factory::PreparaDaStagioni(TColUdM a_columnUoM, int32_t a_columns,
                                                       TListino_GrigliaPrezzi* a_grid) {
    TStagioni_ViewRepository repo;
    const std::unique_ptr<TModelList_Base> list = repo.SelectAll();
    // A null list stays null through the cast, and the other overload then builds columns but no
    // rows.
    return PreparaDaStagioni(dynamic_cast<const TStagioni*>(list.get()), a_columnUoM, a_columns, a_grid);
}
