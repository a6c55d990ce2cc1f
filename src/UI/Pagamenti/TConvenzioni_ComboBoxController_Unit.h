#pragma once
// The establishment's agreements in a combo box, read and chosen by id; optionally a first row
// for no agreement. With only the agreements in force wanted, the one given stays listed even
// when it has expired or not begun.

#include <QString>
#include <memory>

#include "UI/Kit/TQBX_ComboBoxController_Unit.h"

class TQBX_ComboBoxViewModel;

class TConvenzioni_ComboBoxController : public TQBX_ComboBoxController {
public:
    TConvenzioni_ComboBoxController();
    ~TConvenzioni_ComboBoxController() override;

    void Aggiorna(bool a_soloInCorso, const QString& a_convenzioneId);
    // False (and no selection) when no row has that id.
    bool ConvenzioneSelezionata_Imposta(const QString& a_convenzioneId);
    // False and "" with nothing selected; the no-agreement row gives true and "".
    bool ConvenzioneSelezionata_Leggi(QString& a_convenzioneId) const;
    void Traduci();
    void Clear();
    void PrimaDiChiamareFree() override;

    bool FIncludiRiga_ConvenzioneNonSelezionata = false;

private:
    std::unique_ptr<TQBX_ComboBoxViewModel> FComboBoxVM;
    bool FSalvaAggiorna_Eseguito = false;
    bool FSalvaAggiorna_MostraSoloConvenzioniInCorso = false;
    QString FSalvaAggiorna_ConvenzioneId;
};
