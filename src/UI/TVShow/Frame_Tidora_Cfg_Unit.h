#pragma once
// The TV-show settings screen: whether this device shows the beach on the TV at the entrance,
// which beach, and what the page shows. Only shows and forwards: the settings file does the rest.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class TComboBoxController_Spiagge;
class TTidora_Cfg;
class TTopologia;

class TFrame_Tidora_Cfg : public QWidget {
public:
    static constexpr uint32_t kColorePredefinito = 0xFFF4A460;

    // a_topologia: the beaches listed (the loaded project's without one).
    explicit TFrame_Tidora_Cfg(QWidget* a_parent = nullptr, const TTopologia* a_topologia = nullptr);
    ~TFrame_Tidora_Cfg() override;

    void Prepare();
    // Closes without saving.
    void RichiestaDiChiusuraDallEsterno();
    std::function<void()> FOnCloseProc;

    // For the owner and tests.
    void Salva();
    void Annulla();
    QCheckBox* chkWebUpload_Enable = nullptr;
    QComboBox* cbQualeSpiaggia = nullptr;
    QFrame* rInfo_NoBeach = nullptr;
    QLabel* lblSelezionaSpiaggia = nullptr;
    QCheckBox* chkMostraPosizioneDelMare = nullptr;
    QCheckBox* chkMostraCodiceDelPostoSpiaggia = nullptr;
    QCheckBox* chkMostraDataOraAggiornamento = nullptr;
    QCheckBox* chkColoreSpiaggia_Personalizza = nullptr;
    QPushButton* cpColoreSpiaggiaPersonalizzato = nullptr;
    QPushButton* sbtnBackgroundColor_SetDefault = nullptr;
    QFrame* rAnteprima = nullptr;
    QTabWidget* Tabs = nullptr;
    const TTidora_Cfg* CfgModel() const { return FCfgModel.get(); }
    uint32_t Colore() const { return FColore; }
    void ImpostaColore(uint32_t a_colore);

private:
    void Crea();
    void ModelToScreen();
    void AbilitaControlli();
    bool ScreenToModel();
    void Chiudi();

    const TTopologia* FTopologia;
    std::unique_ptr<TTidora_Cfg> FCfgModel;
    std::unique_ptr<TComboBoxController_Spiagge> FCBController_Spiagge;
    uint32_t FColore = kColorePredefinito;
    bool FChiusuraInCorso = false;
};
