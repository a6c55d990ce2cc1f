#pragma once
// The reader of the company file "azienda.json": one object with the array "aziende". An
// element whose members cannot be converted is left out with a message; the others are read.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TAziendeSoggetto;
class TAziendaIndentificazionePubblica;

class TModelloAziendaSoggetto_JsonReader : public TQBX_Json_ReaderBase {
public:
    TModelloAziendaSoggetto_JsonReader();
    ~TModelloAziendaSoggetto_JsonReader() override;

    // Element readers: a new item, or null (with a message) when a member cannot be converted.
    std::unique_ptr<TModel_Base> ReadPosizioneGeografica(TModelList_Base* a_modelList, const TJSONObject* a_jo);
    std::unique_ptr<TModel_Base> ReadImmagine(TModelList_Base* a_modelList, const TJSONObject* a_jo);
    std::unique_ptr<TModel_Base> ReadRecapito(TModelList_Base* a_modelList, const TJSONObject* a_jo);
    std::unique_ptr<TModel_Base> ReadIndirizzo(TModelList_Base* a_modelList, const TJSONObject* a_jo);
    std::unique_ptr<TModel_Base> ReadAzienda(TModelList_Base* a_modelList, const TJSONObject* a_jo);

    // The list is cleared, then filled with the readable elements of the array.
    bool ReadPosizioneGeografica_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList);
    bool ReadImmagine_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList);
    bool ReadRecapito_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList);
    bool ReadIndirizzo_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList);
    bool ReadAzienda_List(const TJSONArray* a_jo_array, TModelList_Base* a_modelList);

    // True; false with a message when a member raises (what was read stays).
    bool ReadAziendaIndentificazionePubblica(const TJSONObject* a_jo, TAziendaIndentificazionePubblica* a_model);
    // Clears the model; false when "aziende" is missing (or not an array).
    bool ReadAziendeSoggetto(const TJSONObject* a_jo, TAziendeSoggetto* a_model);

    // A new object, or null for a text that is not JSON or has no "aziende".
    static std::unique_ptr<TAziendeSoggetto> ReadFromString(const QString& a_text);
    // The same from a file; null also for a missing file.
    static std::unique_ptr<TAziendeSoggetto> ReadFromFile(const QString& a_fileName);

private:
    using TElementReader = std::unique_ptr<TModel_Base> (TModelloAziendaSoggetto_JsonReader::*)(TModelList_Base*,
                                                                                               const TJSONObject*);
    // An item of class T: its "id" and "posOrd", then the rest through a_readRest; null with a
    // message naming a_method when a member cannot be converted.
    template <class T, class F>
    std::unique_ptr<TModel_Base> ReadElemento(const QString& a_method, const TJSONObject* a_jo, F a_readRest);
    bool ReadList(const TJSONArray* a_jo_array, TModelList_Base* a_modelList, TElementReader a_read);
    std::unique_ptr<TAziendeSoggetto> ReadValue(const TJSONValue* a_jv);
    void AddError(const QString& a_method, const std::exception& a_error);
};
