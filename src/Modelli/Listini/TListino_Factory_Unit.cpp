/*
 * Builds price grids from a set of rows and a set of column definitions, and whole price lists out
 * of such grids. The public grid builders differ in where rows and columns come from, and they all
 * end in GeneraGriglia, which fills the grid. CreaListino makes an empty list and hands it to
 * CreaListino_In, which resets it, calls CreaListinoItem for each season and then builds the
 * seasonal grid in place. GeneraGriglia leaves the beach id alone, so its callers set it
 * afterwards.
 */
#include "Modelli/Listini/TListino_Factory_Unit.h"

#include <QDate>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/Modello_Colonne_Factory_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;
using UdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

bool TListino_Factory::GeneraGriglia(const TListino_Colonne_Definizione* a_definizione,
                                     const TSettoreLogico_List* a_righe, TListino_GrigliaPrezzi* a_griglia) {
    // The inputs are checked before the first setter, so a refused call keeps even the old grid
    // id.
    if (!a_definizione || !a_righe || !a_griglia || a_definizione->FColonneUdM == UdM::l_gp_c_udm_NonSpecificato)
        return false;
    a_griglia->SetGrigliaPrezziId(TQBX_GUIDHelper::NewGUID_AsString());
    a_griglia->SetDescrizione(QString());
    a_griglia->SetPrezzo_IVAId(QString());
    a_griglia->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    a_griglia->SetColonne_UdM(a_definizione->FColonneUdM);
    a_griglia->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // The size is set before the rows and columns are filled, because the calls below address
    // positions that must exist. Both indexes start at 0: three rows are written at 0, 1 and 2.
    a_griglia->ImpostaNumeroDiColonneRighe(a_definizione->Count(), a_righe->Count());
    int32_t i = 0;
    for (const auto& r : a_righe->Righe()) a_griglia->ImpostaRiga(i++, QString(), r->FilaDa, r->FilaA, r->DisplayText);
    int32_t j = 0;
    for (const TListino_Colonne_Definizione_Item* c : a_definizione->ToArray())
        a_griglia->ImpostaColonna_RINOMINA(j++, c->FValoreDa_Intero, c->FValoreA_Intero, QString());
    return true;
}

namespace {
// Takes ownership of the definition set, which is freed on return. The beach id is written only
// once the grid has been built, so a failure leaves the old one.
bool GeneraConDefinizione(const QString& a_spiaggiaId, std::unique_ptr<TListino_Colonne_Definizione> a_definizione,
                          TListino_GrigliaPrezzi* a_griglia) {
    std::unique_ptr<TSettoreLogico_List_List> righe = TSettoreLogicoFactory::CreateFromLocalFile_or_Default();
    if (!righe) return false;
    // This pointer comes from righe, which therefore stays alive until the grid is built. A null
    // result is refused by GeneraGriglia.
    const TSettoreLogico_List* diSpiaggia = righe->Find_SpiaggiaId(a_spiaggiaId, true);
    if (!a_definizione) return false;
    if (!TListino_Factory::GeneraGriglia(a_definizione.get(), diSpiaggia, a_griglia)) return false;
    a_griglia->SetSpiaggiaId(a_spiaggiaId);
    return true;
}
}  // namespace

bool TListino_Factory::GeneraGriglia_File_e_Date(const QString& a_spiaggiaId, UdM a_udm,
                                                 TListino_GrigliaPrezzi* a_griglia) {
    return GeneraConDefinizione(a_spiaggiaId, TModello_Colonne_Factory::Colonne_CreateOrDefault(a_udm), a_griglia);
}

bool TListino_Factory::GeneraGriglia_File_e_Stagionale(const QString& a_spiaggiaId, TListino_GrigliaPrezzi* a_griglia) {
    return GeneraConDefinizione(a_spiaggiaId, TModello_Colonne_Factory::CreateDefault_DateSpeciali_Stagionale(),
                                a_griglia);
}

// Uses a single row, with -1 for both bounds and no text, instead of a beach's rows, so no beach
// is needed.
bool TListino_Factory::GeneraGriglia_PerRisorse_UnaFila_e_Stagionale(TListino_GrigliaPrezzi* a_griglia) {
    TSettoreLogico_List righe;
    righe.AddRow(-1, -1, QString());
    const auto definizione = TModello_Colonne_Factory::CreateDefault_DateSpeciali_Stagionale();
    if (!GeneraGriglia(definizione.get(), &righe, a_griglia)) return false;
    // Blanks an id that a reused grid may still carry from an earlier beach.
    a_griglia->SetSpiaggiaId(QString());
    return true;
}

// The two grids are tried independently: a failure of the first does not stop the second, and
// either one makes the result false. With both flags false nothing is added and the result is
// true.
bool TListino_Factory::CreaListinoItem(TListino_List* a_listino, const QString& a_spiaggiaId,
                                       const QString& a_stagioneId, bool a_conFileEGiorni, bool a_conFileEPeriodi) {
    int fallimenti = 0;
    // The unit decides which half of AddOrUpdate's arguments gets the grid: days fill the first
    // half, special periods the second, and the other half gets false flags and a null grid. The
    // grid is a local that dies on return, so its address must not be kept.
    auto costruisci = [&](UdM a_udm) {
        TListino_GrigliaPrezzi griglia;
        if (!a_listino || !GeneraGriglia_File_e_Date(a_spiaggiaId, a_udm, &griglia)) return false;
        if (a_udm == UdM::l_gp_c_udm_TempoInGiorni)
            a_listino->AddOrUpdate(QString(), a_stagioneId, true, true, &griglia, false, false, nullptr);
        else if (a_udm == UdM::l_gp_c_udm_Speciale)
            a_listino->AddOrUpdate(QString(), a_stagioneId, false, false, nullptr, true, true, &griglia);
        else
            return false;
        return true;
    };
    if (a_conFileEGiorni && !costruisci(UdM::l_gp_c_udm_TempoInGiorni)) ++fallimenti;
    if (a_conFileEPeriodi && !costruisci(UdM::l_gp_c_udm_Speciale)) ++fallimenti;
    return fallimenti == 0;
}

// Works on an existing list and resets it in place: it gets a new id, name and year, and its three
// sections are emptied before they are refilled.
bool TListino_Factory::CreaListino_In(TListino_List* a_listino, const QString& a_spiaggiaId, bool a_usaPeriodi,
                                      bool a_usaGiorni, bool a_usaStagionale) {
    if (!a_listino) return false;
    const int anno = DateTimeCore::ToQDate(TClock::Today()).year();
    a_listino->SetAbilitato(true);
    a_listino->SetListinoId(TQBX_GUIDHelper::NewGUID_AsString());
    // With a clock set in 2030 the name becomes "Listino 2030", and the year field holds the same
    // number.
    a_listino->SetListinoNome(Format(u"Listino %d"_s, {anno}));
    a_listino->SetDescrizione(QString());
    a_listino->SetAnno(anno);
    a_listino->Info_FileXDateSpeciali()->Clear();
    a_listino->Info_FileXGiorni()->Clear();
    a_listino->Info_FileXStagionale()->Clear();
    // The flags are set after the sections are cleared, so they hold whatever Clear does to them.
    a_listino->Info_FileXDateSpeciali()->Usata = a_usaPeriodi;
    a_listino->Info_FileXGiorni()->Usata = a_usaGiorni;
    a_listino->Info_FileXStagionale()->Usata = a_usaStagionale;
    if (a_usaPeriodi || a_usaGiorni) {
        // Without a loaded season list no entries are made and the call still succeeds. A season
        // whose grids fail does not stop the loop either, as the result is dropped.
        if (const TStagioni* stagioni = DatiDelProgetto().Stagioni())
            for (const TStagione* s : stagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC))
                (void)CreaListinoItem(a_listino, a_spiaggiaId, s->StagioneId(), a_usaGiorni, a_usaPeriodi);
    }
    // This throw comes after the reset and the season entries, so a caller that catches it holds a
    // partly filled list.
    if (a_usaStagionale && !GeneraGriglia_File_e_Stagionale(a_spiaggiaId, a_listino->Stagionali()))
        throw Exception(u"Error Message"_s);
    return true;
}

std::unique_ptr<TListino_List> TListino_Factory::CreaListino(const QString& a_spiaggiaId, bool a_usaPeriodi,
                                                             bool a_usaGiorni, bool a_usaStagionale) {
    auto l = std::make_unique<TListino_List>();
    // The list is never null here, so the false result cannot occur; if the call throws, the
    // unique_ptr frees the list.
    CreaListino_In(l.get(), a_spiaggiaId, a_usaPeriodi, a_usaGiorni, a_usaStagionale);
    return l;
}
