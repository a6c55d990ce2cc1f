#pragma once
// The picker of one resource for a package, shown in a host window: the project's resources by
// name; a tap opens the resource with an included quantity from 1 to 50, and "Aggiungi" confirms
// it. The last confirmed choice stays in RisorsaSceltaPerPacchetto for the opener. Main thread
// only.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"

class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QToolButton;
class TComboBoxController_NumeroIntero;
class TKitToolbar;

// The picker's last confirmed choice (empty id and 0 when none).
struct TRisorsaSceltaPerPacchetto {
    QString RisorsaId;
    int32_t Qta = 0;
};
TRisorsaSceltaPerPacchetto& RisorsaSceltaPerPacchetto();

// One resource of the picker: its picture and name and the included quantity.
class TFrame_RisorsaNelPacchetto_Proprieta final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr int kRitardoChiusuraMs = 50;
    static constexpr int kQtaMassima = 50;

    explicit TFrame_RisorsaNelPacchetto_Proprieta(QWidget* a_owner = nullptr);
    ~TFrame_RisorsaNelPacchetto_Proprieta() override;

    void Prepara(bool a_mostraIndietro, const QString& a_testoIndietro, const QString& a_testoConferma, const QString& a_risorsaId);
    void sbtnToolbarSaveClick();
    void sbtnToolbarBackClick();
    void sbtnQtaMenoClick();
    void sbtnQtaPiuClick();
    void PrimaDiChiamareFree() override;

    std::function<void(bool a_ok)> FOnCloseButtonClick;

    // The selected quantity, 0 for none.
    int32_t QtaSelezionata() const;
    QLabel* LblRisorsaNome() const { return lblRisorsaNome; }

private:
    void Chiudi(bool a_ok);

    bool FChiusuraInCorso = false;
    bool FLiberato = false;
    std::unique_ptr<TComboBoxController_NumeroIntero> FComboBoxController_Qta;
    QString FRisorsaId;
    TKitToolbar* tbToolbar;
    QToolButton* sbtnToolbarBack;
    QToolButton* sbtnToolbarSave;
    QLabel* imgRisorsa;
    QLabel* lblRisorsaNome;
    QComboBox* cbQta;
    QToolButton* sbtnQtaMeno;
    QToolButton* sbtnQtaPiu;
};

class TFrame_SelezionaRisorsaDaElenco_PerPacchetto final : public QWidget,
                                                           public IViewAndroidHWKey,
                                                           public IViewAnimation,
                                                           public IViewUniqueId,
                                                           public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_SelezionaRisorsaDaElenco_PerPacchetto(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaRisorsaDaElenco_PerPacchetto() override;

    QString GetUniqueViewId() override { return FViewUID; }
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // A tap on the list's row (tests).
    void lvEquipmentsItemClick(int a_row);
    void sbtnToolbar_BackClick();  // "Annulla"

    QListWidget* LvEquipments() const { return lvEquipments; }
    TFrame_RisorsaNelPacchetto_Proprieta* ViewEdit() const { return FView_Edit; }
    bool DettaglioVisibile() const;

private:
    void Riempi();
    void MostraProprieta();

    QString FViewUID;
    QString FRisorsaId;
    bool FLiberato = false;
    TFrame_RisorsaNelPacchetto_Proprieta* FView_Edit = nullptr;
    QHash<int, QString> FDict_RowIndex_ModelId;
    QStackedWidget* tc;
    QWidget* tiList;
    QWidget* tiDetail;
    TKitToolbar* tbList;
    QToolButton* sbtnToolbar_Back;
    QListWidget* lvEquipments;
};

class TView_SelezionaUnRisorsa_PerPacchetto_Factory final : public TViewContenutaFactoryBase {
public:
    QWidget* CreaViewContenuta(QWidget* a_owner) override { return new TFrame_SelezionaRisorsaDaElenco_PerPacchetto(a_owner); }
};

struct TView_SelezionaUnRisorsa_PerPacchetto_Controller {
    TView_SelezionaUnRisorsa_PerPacchetto_Controller() = delete;
    static void Show(QWidget* a_form, std::function<void()> a_onAfterOpen, TChiudiBoolProc a_onBeforeClose,
                     TChiudiBoolProc a_onAfterClose);
};
