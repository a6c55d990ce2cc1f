#pragma once
// What the readers of the catalogue's files ("pacchetti.json", "risorse.json") share: the file or
// the document handed to the reader's list with the reason of damaged content kept, 32-bit
// integers, an element's picture (its name kept inside the season folder or the bundle, and its
// background), its price list, and the loading of the project's own file.

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TCaricaFileLocale_Esito_Unit.h"

class TJSONObject;
class TJSONValue;
class TListino_List;

class TCatalogo_JsonReader_Base : public TQBX_Json_ReaderBase {
public:
    // Why the last read gave null, beyond the file messages (empty after a good read).
    const QString& UltimoErrore() const { return FUltimoErrore; }

    // ReadInt64, refused (EConvertError) outside 32 bits.
    static int32_t ReadInt32(const TJSONObject* a_jo, const QString& a_name);
    // The price list of the member a_name (a_value) read into a_list. False with "\"<name>\":
    // <reason>" for a value that is no object or a price list that does not read.
    [[nodiscard]] static bool LeggiListino(const TJSONValue* a_value, const QString& a_name, TListino_List* a_list,
                                           QString& a_motivo);

protected:
    // The file's bytes (its messages as ReadFile_AsBytes), then LeggiDocumento.
    std::unique_ptr<TObject> LeggiFile(const QString& a_filePathAndName);
    // The parsed document handed to JSONValue_to_ModelList; null with "Il contenuto non è un
    // testo JSON valido." when there is none.
    std::unique_ptr<TObject> LeggiDocumento(std::unique_ptr<TJSONValue> a_jv);

    // The picture a_storedImage (read from "imageName") of the element a_id: a default
    // resource's id names its bundle picture; any other path must stay inside the season folder
    // or the bundle, else it is kept apart as not allowed, with a message. Then the background of
    // "imageBmp", when there is one.
    template <class TElemento>
    void LeggiImmagine(const TJSONObject* a_jo, const QString& a_storedImage, const QString& a_id, TElemento& a_elemento) {
        bool nonAmmesso = false;
        a_elemento.SetImageName(NomeImmagine(a_storedImage, a_id, nonAmmesso));
        if (nonAmmesso) a_elemento.SetImageNameNonAmmesso(a_storedImage);
        QByteArray sfondo;
        if (Sfondo(a_jo, sfondo)) a_elemento.SetBackgroundBitmapAsBytes(sfondo);
    }

    // The project's own list as a_carica reads it, with Modificato false; what raises (the path
    // too) makes a file that is not readable, with its message.
    template <class TLista>
    static std::unique_ptr<TLista> CaricaDelProgetto(const std::function<std::unique_ptr<TLista>()>& a_carica,
                                                     TCaricaFileLocale_Esito* a_esito) {
        try {
            std::unique_ptr<TLista> list = a_carica();
            if (list) list->SetModificato(false);
            return list;
        } catch (const std::exception& e) {
            NonLeggibile(e, a_esito);
            return nullptr;
        }
    }

    QString FUltimoErrore;

private:
    QString NomeImmagine(const QString& a_storedImage, const QString& a_id, bool& a_nonAmmesso);
    // True with the bytes when "imageBmp" holds a text.
    static bool Sfondo(const TJSONObject* a_jo, QByteArray& a_bytes);
    static void NonLeggibile(const std::exception& a_e, TCaricaFileLocale_Esito* a_esito);
};
