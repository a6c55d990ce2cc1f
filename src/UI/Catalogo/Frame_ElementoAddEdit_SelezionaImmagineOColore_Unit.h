#pragma once
// The image-or-colour page of a catalogue element and its model: the page edits only the model;
// the host writes the model into its element afterwards (SalvaSeNecessario), so a page closed
// without saving changes nothing. Main thread only.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QToolButton;
class TFrame_SelezionaImmagine;
class TKitToolbar;
class TPacchetto;

class TView_SelezionaImmagineOColore_Modello : public TObject {
public:
    TView_SelezionaImmagineOColore_Modello() = default;
    ~TView_SelezionaImmagineOColore_Modello() override;
    // Where the element's picture is stored.
    virtual QString GetPercorsoENomeImmagine() const = 0;
    void Clear();
    void DeallocaBitmap() { FBitmap.reset(); }

    QString FCartellaImmagine;
    int32_t FThumbailWidth = 0;
    int32_t FThumbnailHeight = 0;
    QString FModelId;
    QString FImageName;
    std::unique_ptr<QImage> FBitmap;
    uint32_t FColore = 0;
    bool FModificato = false;
};

class TView_SelezionaImmagineOColore_Modello_Pacchetto final : public TView_SelezionaImmagineOColore_Modello {
public:
    TView_SelezionaImmagineOColore_Modello_Pacchetto();
    // "pac_<id>.png" in the user's package pictures; raises "Error Message" without an id.
    QString GetPercorsoENomeImmagine() const override;
    void CopiaDatiDa(const TPacchetto* a_pacchetto);
    // Writes the picture and colour into the package when the page changed them and they differ;
    // answers whether it wrote.
    bool SalvaSeNecessario(TPacchetto* a_pacchetto) const;
};

class TFrame_ElementoAddEdit_SelezionaImmagineOColore final : public QWidget,
                                                              public IPrimaDiChiamareFree,
                                                              public IViewAnimation,
                                                              public IViewOnClose,
                                                              public IViewToModel {
    Q_OBJECT
public:
    explicit TFrame_ElementoAddEdit_SelezionaImmagineOColore(QWidget* a_owner = nullptr);
    ~TFrame_ElementoAddEdit_SelezionaImmagineOColore() override;

    void SetTitolo(const QString& a_titolo);
    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    // Takes a TView_SelezionaImmagineOColore_Modello.
    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override { return FModel != nullptr; }
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { FPulsanteIndietro_InCorso = false; }
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();
    TFrame_SelezionaImmagine* ViewSelezionaImmagine() const { return FViewSelezionaImmagine; }

private:
    void Chiudi(bool a_salvato);

    int32_t FUIDisableCount = 0;
    bool FPulsanteIndietro_InCorso = false;
    bool FLiberato = false;
    QString FTitolo;
    TAddEditViewCloseProc FOnCloseProc;
    TView_SelezionaImmagineOColore_Modello* FModel = nullptr;
    TFrame_SelezionaImmagine* FViewSelezionaImmagine = nullptr;
    TKitToolbar* tbSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
};
