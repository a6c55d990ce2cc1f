#include "ProjectLocalCacheWriteController_Model_Unit.h"

#include "Exception_Unit.h"
#include "TProgettoModel_Unit.h"

using namespace Qt::StringLiterals;

bool TProjectLocalCacheWriteController_Model::Execute(TProgettoModel* a_source) {
    if (!a_source) {
        Log(u"Argument is null: Source."_s);
        throw Exception(u"Argument is null: Source."_s);
    }
    FRecord = a_source;
    struct TClearRecord {
        TProgettoModel*& Record;
        ~TClearRecord() { Record = nullptr; }
    } clearRecord{FRecord};
    return RunImport();
}

void TProjectLocalCacheWriteController_Model::DoWriteSections() {
    using P = TImportaProgetto_PassoEnum;
    using S = TProgettoDati_IdentificatoreEnum;
    TProgetto_SectionTexts& t = FRecord->FJSON;
    WriteStep(P::ipp_Importa_Azienda, S::pd_i_Azienda, u"Azienda"_s, u"Azienda"_s, t[S::pd_i_Azienda]);
    WriteStep(P::ipp_Importa_Stagioni, S::pd_i_Stagioni, u"Stagioni"_s, u"Stagioni"_s, t[S::pd_i_Stagioni]);
    WriteStep(P::ipp_Importa_Convenzioni, S::pd_i_Convenzioni, u"Convenzioni"_s, u"Convenzioni"_s, t[S::pd_i_Convenzioni]);
    WriteStep(P::ipp_Importa_Topologia, S::pd_i_Topologia, u"Topologia"_s, u"Topologia"_s, t[S::pd_i_Topologia]);
    WriteStep(P::ipp_Importa_Risorse, S::pd_i_Risorse, u"Risorse"_s, u"Risorse"_s, t[S::pd_i_Risorse]);
    WriteStep(P::ipp_Importa_Pacchetti, S::pd_i_Pacchetti, u"Pacchetti"_s, u"Pacchetti"_s, t[S::pd_i_Pacchetti]);
    WriteStep(P::ipp_Importa_Listino, S::pd_i_Listino, u"Listino"_s, u"Listino"_s, t[S::pd_i_Listino]);
    WriteStep(P::ipp_Importa_Cfg, S::pd_i_Cfg, u"Cfg"_s, u"Cfg"_s, t[S::pd_i_Cfg]);
    t[S::pd_i_Utenti].clear();  // the local users file stays as it is
    WriteStep(P::ipp_Importa_Collaboratori, S::pd_i_Collaboratori, u"Collaboratori"_s, u"Collaboratori"_s,
              t[S::pd_i_Collaboratori]);
    WriteStep(P::ipp_Importa_NumeriUtili, S::pd_i_NumeriUtili, u"Numeri utili"_s, u"Numeri utili"_s, t[S::pd_i_NumeriUtili]);
    WriteStep(P::ipp_Importa_Articoli, S::pd_i_Articoli, u"Articoli"_s, u"Articoli"_s, t[S::pd_i_Articoli]);
    WriteStep(P::ipp_Importa_Menu, S::pd_i_Menu, u"Menu"_s, u"Menu"_s, t[S::pd_i_Menu]);
    WriteStep(P::ipp_Importa_Altro1, S::pd_i_Altro1, u"Altro 1"_s, u"Altro1"_s, t[S::pd_i_Altro1]);
    WriteStep(P::ipp_Importa_Altro2, S::pd_i_Altro2, u"Altro 2"_s, u"Altro2"_s, t[S::pd_i_Altro2]);
    WriteStep(P::ipp_Importa_Altro3, S::pd_i_Altro3, u"Altro 3"_s, u"Altro3"_s, t[S::pd_i_Altro3]);
}
