#pragma once
// The company profile view: the public identification shown to customers (short name, motto,
// picture, name and address lines, public contacts and social links) on one page, the legal data
// on the other. The company file is read when the view has appeared and written when the operator
// saves; the rules are TAziendaSoggetto_Profilo's. Main thread only.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TAzienda;
class TAziendeSoggetto;
class TKitToolbar;

class TFrame_AziendaSoggetto_Phone_Portrait final : public QWidget,
                                                    public IPrimaDiChiamareFree,
                                                    public IViewOnClose,
                                                    public IViewAnimation {
    Q_OBJECT
public:
    explicit TFrame_AziendaSoggetto_Phone_Portrait(QWidget* a_owner = nullptr);
    ~TFrame_AziendaSoggetto_Phone_Portrait() override;

    void Traduci();
    void SetOnClose(TAddEditViewCloseProc a_onClose) override { FOnClose = std::move(a_onClose); }
    void PrimaDiChiamareFree() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    TViewAnimationState_Enum StatoAnimazione() const { return FViewAnimationStateEnum; }

    void btnSalvaEChiudiClick();
    void btnAnnullaEChiudiClick();
    void RectanglePrincipaleClick();
    void btnSelectImageClick();
    void btnImgEliminaClick();
    // A chosen picture file (the file dialog's answer); an unreadable one changes nothing.
    void CaricaImmagineDaFile(const QString& a_file);
    // The file dialog (tests give their own).
    std::function<QString()> FScegliFile;

    bool SalvaNelModello(QString& a_errore);
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    const QImage& Immagine() const { return FImmagine; }
    QTabWidget* TcPrincipale() const { return tcPrincipale; }
    QWidget* Callout() const { return CalloutRectangle1; }
    // The edit of an object name (tests).
    QLineEdit* Edit(const QString& a_objectName) const;

private:
    void InternalChiudi(bool a_salva);
    void Riempi();
    void Svuota();
    void MostraImmagine();

    std::unique_ptr<TAziendeSoggetto> FModel;
    TAzienda* FModelAzienda = nullptr;
    bool FChiusuraInCorso = false;
    TAddEditViewCloseProc FOnClose;
    TViewAnimationState_Enum FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_NON_SPECIFICATO;
    QImage FImmagine;

    TKitToolbar* rToolbarSuperiore;
    QToolButton* btnSalvaEChiudi;
    QToolButton* btnAnnullaEChiudi;
    QTabWidget* tcPrincipale;
    QScrollArea* vsbIdentificazionePubblica;
    QScrollArea* vsbAzienda;
    QPushButton* RectanglePrincipale;
    QLabel* txtImmagineLegendaInferiore;
    QWidget* CalloutRectangle1;
    QPushButton* btnSelectImage;
    QPushButton* btnImgElimina;
};
