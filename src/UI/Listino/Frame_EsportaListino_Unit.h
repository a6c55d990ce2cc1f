#pragma once
// The export of the price lists, a wizard of three steps: the beaches, the destination (a file,
// HTML or CSV by its name, chosen in the save dialog or typed; or the browser through an HTML file
// of the program's private temporary folder), and the confirmation; a last page then says where
// the file was written. A failed export says why on the confirmation step and stays there. The
// document is TListino_Esporta's. Main thread only.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"
#include "UI/Kit/TComboBoxController_Scelte_Unit.h"
#include "Modelli/Listini/Listino_Esporta_Unit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TFrame_SelezionaUnaSpiaggiaDaElenco;
class TKitToolbar;

// The destination in a combo box, one item per included destination in the enumeration's order.
class TComboBoxController_EsportaListinoCome final : public TComboBoxController_SceltaBase<TEsportaListinoCome_Enum> {
public:
    TComboBoxController_EsportaListinoCome(QComboBox* a_comboBox, bool a_includiNonSpecificato, bool a_includiMail,
                                           bool a_includiFile, bool a_includiURL);

private:
    bool DaRiportare(TEsportaListinoCome_Enum) const override { return true; }
};

class TFrame_EsportaListino final : public QWidget,
                                    public IViewAnimation,
                                    public IViewUniqueId,
                                    public IPrimaDiChiamareFree,
                                    public IViewAndroidHWKey {
    Q_OBJECT
public:
    // The fixed file name of the document opened in the browser.
    static inline const QString kNomeFileBrowser = QStringLiteral("Calvexa_PriceList.html");
    // Opens a written document in the system's default program (tests replace it).
    static std::function<bool(const QString& a_path)>& ApriNelBrowser();
    // Asks the operator where to save the document, starting from a_attuale (the field's path): the
    // path, or empty when cancelled (tests replace it).
    static std::function<QString(QWidget* a_parent, const QString& a_attuale)>& ScegliFile();

    explicit TFrame_EsportaListino(QWidget* a_owner = nullptr);
    ~TFrame_EsportaListino() override;

    QString GetUniqueViewId() override { return FViewUID; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    void PrimaDiChiamareFree() override;

    // The step buttons (as the taps run them).
    void Avanti();
    void Indietro();
    void SelezionaFile();
    // Writes the document to the chosen destination and shows where; false with the reason shown.
    bool Esporta();
    // Closes the view; once the document is written the close says so.
    void Annulla() { Chiudi(Passo() == kPassoFatto); }

    int Passo() const;
    QStackedWidget* Passi() const { return tcPassi; }
    QStackedWidget* PagineDestinazione() const { return tcDestinazione; }
    QComboBox* ComboDestinazione() const { return cbEsportaCome; }
    QLineEdit* NomeFile() const { return edtNomeFile; }
    QLabel* Errore() const { return lblErrore; }
    TFrame_SelezionaUnaSpiaggiaDaElenco* Spiagge() const;
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    QToolButton* PulsanteAnnulla() const { return sbtnAnnulla; }
    QPushButton* PulsanteEsporta() const { return btnEsporta; }
    // The last page: where the document was written, and the button that closes the view.
    static constexpr int kPassoFatto = 3;
    QLabel* Fatto() const { return lblFatto; }
    QPushButton* PulsanteFine() const { return btnFine; }
    TComboBoxController_EsportaListinoCome* ControllerDestinazione() const { return FCBController_EsportaCome.get(); }

private:
    QWidget* CreaPasso(const QString& a_titolo, QWidget*& a_corpo, QPushButton*& a_sinistro, const QString& a_testoSinistro,
                       QPushButton*& a_destro, const QString& a_testoDestro);
    void VaiAlPasso(int a_passo);
    void MostraDestinazione(TEsportaListinoCome_Enum a_dest);
    void Chiudi(bool a_salvato);

    QString FViewUID;
    QPointer<TFrame_SelezionaUnaSpiaggiaDaElenco> FView_Passo_SelezionaUnaSpiaggia;
    QString FSpiaggiaId;
    std::unique_ptr<TListino_Esporta> FEsportaHelper;
    std::unique_ptr<TComboBoxController_EsportaListinoCome> FCBController_EsportaCome;
    bool FChiusuraInCorso = false;

    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnAnnulla = nullptr;
    QStackedWidget* tcPassi = nullptr;
    QComboBox* cbEsportaCome = nullptr;
    QStackedWidget* tcDestinazione = nullptr;
    QLineEdit* edtDestinatario = nullptr;
    QLineEdit* edtNomeFile = nullptr;
    QPushButton* btnSelezionaFile = nullptr;
    QPushButton* btnEsporta = nullptr;
    QLabel* lblErrore = nullptr;
    QLabel* lblFatto = nullptr;
    QPushButton* btnFine = nullptr;
};

// The window of the export, opened by the main window.
class TView_EsportaListino_Factory final : public TViewContenutaFactoryBase {
public:
    QWidget* CreaViewContenuta(QWidget* a_owner) override;
};

struct TView_EsportaListino_Controller {
    TView_EsportaListino_Controller() = delete;
    static void Show(QWidget* a_fromForm, std::function<void()> a_afterOpen, TChiudiBoolProc a_beforeClose,
                     TChiudiBoolProc a_afterClose);
};
