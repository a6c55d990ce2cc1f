#pragma once
// The sector files screen without its widgets: a copy of the complete price list ("listino.json")
// read when the screen opens, the rows of the beach on show, the beach changes that keep every
// visited beach's edits in that copy, adding (at most 51 rows) and deleting (never the only
// row), and Save, which writes the whole price list. Cancel is simply dropping the controller.

#include <QString>
#include <cstdint>
#include <memory>

class TFila_ViewModel;
class TFile_ViewModel;
class TListino_Completo;
class TSettoreLogico_List;
class TTopologia;

class TSettoriLogici_File_Controller {
public:
    static constexpr int kMaxRighe = 51;

    TSettoriLogici_File_Controller();
    ~TSettoriLogici_File_Controller();
    TSettoriLogici_File_Controller(const TSettoriLogici_File_Controller&) = delete;
    TSettoriLogici_File_Controller& operator=(const TSettoriLogici_File_Controller&) = delete;

    // Drops the rows and the copy held and reads the price list again (its defaults when the file
    // is missing). False, with the reason, when the file is there but cannot be read: nothing
    // is then loaded, so that no default can be saved over it.
    [[nodiscard]] bool Aggiorna(QString* a_errore = nullptr);
    // The beach to show first: by ordinal position, the first drawn with the grid editor, else
    // the first beach; empty without beaches.
    static QString SpiaggiaIniziale(const TTopologia* a_topologia);

    // Writes the rows on show back into their beach's list (in memory only), then shows the
    // beach's rows, made from its defaults when it has none yet; an empty id shows none. False,
    // staying on the old rows, when the rows cannot be written back or nothing was read.
    [[nodiscard]] bool CaricaSpiaggia(const QString& a_spiaggiaId, QString* a_errore = nullptr);

    // A new open-ended last row; null with text 1530 at kMaxRighe rows, or without rows on show.
    TFila_ViewModel* Aggiungi(QString* a_messaggio = nullptr);
    // The question to ask before deleting the row; empty with text 1531 when the row is the
    // only one, and with no text for a row that is not on show.
    QString DomandaElimina(int32_t a_viewModelId, QString* a_messaggio = nullptr) const;
    // Deletes the row; false (text 1531) when it is the only one, false without text when it is
    // not on show.
    [[nodiscard]] bool Elimina(int32_t a_viewModelId, QString* a_messaggio = nullptr);

    // The rows on show into their beach's list, then the whole price list to its file. False,
    // with the reason, without a beach on show or when the file cannot be written.
    [[nodiscard]] bool Salva(QString* a_errore = nullptr);

    QString SpiaggiaId() const { return FSpiaggiaId; }
    TFile_ViewModel* File() const { return FFile_VM.get(); }
    TListino_Completo* Listino() const { return FModel_ListinoCompleto.get(); }
    TSettoreLogico_List* ModelloPerSpiaggia() const { return FModel_PerSpiaggia_Weak; }

private:
    std::unique_ptr<TListino_Completo> FModel_ListinoCompleto;
    TSettoreLogico_List* FModel_PerSpiaggia_Weak = nullptr;
    QString FSpiaggiaId;
    std::unique_ptr<TFile_ViewModel> FFile_VM;
};
