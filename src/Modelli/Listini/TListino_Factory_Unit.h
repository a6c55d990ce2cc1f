#pragma once
// Default price grids and default price lists of a beach, made from its price-list rows and a
// column-definition set.

#include <QString>
#include <memory>

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

class TListino_Colonne_Definizione;
class TListino_List;
class TSettoreLogico_List;

struct TListino_Factory {
    TListino_Factory() = delete;
    // Rebuilds the grid with one row per price-list row and one column per definition, every
    // cell absent. False, grid unchanged, without a set, rows, or a set unit.
    [[nodiscard]] static bool GeneraGriglia(const TListino_Colonne_Definizione* a_definizione,
                                            const TSettoreLogico_List* a_righe, TListino_GrigliaPrezzi* a_griglia);
    // The beach's price-list rows (its default rows when it has none) by the default columns of
    // the unit (days or special periods).
    [[nodiscard]] static bool GeneraGriglia_File_e_Date(const QString& a_spiaggiaId,
                                                        TListino_GrigliaPrezzi_Colonna_UdM_Enum a_udm,
                                                        TListino_GrigliaPrezzi* a_griglia);
    // The same with the seasonal and surcharge columns.
    [[nodiscard]] static bool GeneraGriglia_File_e_Stagionale(const QString& a_spiaggiaId,
                                                              TListino_GrigliaPrezzi* a_griglia);
    [[nodiscard]] static bool GeneraGriglia_PerRisorse_UnaFila_e_Stagionale(TListino_GrigliaPrezzi* a_griglia);
    // The season's entry (no beach) gets the requested grids; true when every one was built.
    [[nodiscard]] static bool CreaListinoItem(TListino_List* a_listino, const QString& a_spiaggiaId,
                                              const QString& a_stagioneId, bool a_conFileEGiorni,
                                              bool a_conFileEPeriodi);
    // A fresh "Listino <year>" with an entry per season of the loaded project and the seasonal
    // grid. Raises "Error Message" when the seasonal grid cannot be built.
    static bool CreaListino_In(TListino_List* a_listino, const QString& a_spiaggiaId, bool a_usaPeriodi,
                               bool a_usaGiorni, bool a_usaStagionale);
    static std::unique_ptr<TListino_List> CreaListino(const QString& a_spiaggiaId, bool a_usaPeriodi, bool a_usaGiorni,
                                                      bool a_usaStagionale);
};
