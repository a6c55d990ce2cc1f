#pragma once
// The writer of the company file "azienda.json": every member is written, also when empty
// or zero (the writer base's default options); a true flag as 1, a false one not at all.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TAziendeSoggetto;
class TAziendaIndentificazionePubblica;

class TModelloAziendaSoggetto_JsonWriter : public TQBX_JsonWriterBase {
public:
    TModelloAziendaSoggetto_JsonWriter();
    ~TModelloAziendaSoggetto_JsonWriter() override;

    // Element writers: null for a null model.
    std::unique_ptr<TJSONObject> Write_PosizioneGeografica(const TModelList_Base* a_modelList,
                                                           const TModel_Base* a_model);
    std::unique_ptr<TJSONObject> Write_Immagine(const TModelList_Base* a_modelList, const TModel_Base* a_model);
    std::unique_ptr<TJSONObject> Write_Indirizzo(const TModelList_Base* a_modelList, const TModel_Base* a_model);
    std::unique_ptr<TJSONObject> Write_Recapito(const TModelList_Base* a_modelList, const TModel_Base* a_model);
    // Null, with a message, when anything fails: the company is left out of the array.
    std::unique_ptr<TJSONObject> Write_Azienda(const TModelList_Base* a_modelList, const TModel_Base* a_model);

    // Null for a null list, otherwise an array (possibly empty).
    std::unique_ptr<TJSONArray> Write_PosizioneGeografica_List(const TModelList_Base* a_modelList);
    std::unique_ptr<TJSONArray> Write_Immagine_List(const TModelList_Base* a_modelList);
    std::unique_ptr<TJSONArray> Write_Indirizzo_List(const TModelList_Base* a_modelList);
    std::unique_ptr<TJSONArray> Write_Recapito_List(const TModelList_Base* a_modelList);
    std::unique_ptr<TJSONArray> Write_Azienda_List(const TModelList_Base* a_modelList);

    std::unique_ptr<TJSONObject> Write_AziendaIndentificazionePubblica(const TAziendaIndentificazionePubblica* a_model);
    std::unique_ptr<TJSONObject> Write_AziendeSoggetto(const TAziendeSoggetto* a_model);

    // False for an empty path or a null model; otherwise writes the file (replacing it
    // atomically) and answers True. A failed write raises Exception.
    static bool SaveFile_AziendeSoggetto(const QString& a_filePathAndName, const TAziendeSoggetto* a_model);
    // The same text; empty for a null model.
    static QString WriteToString(const TAziendeSoggetto* a_model);

private:
    // The object of an item of class T: its "id" and "posOrd", then the rest through
    // a_writeRest; null when the model is not a T.
    template <class T, class F>
    std::unique_ptr<TJSONObject> WriteElemento(const TModel_Base* a_model, F a_writeRest);
};
