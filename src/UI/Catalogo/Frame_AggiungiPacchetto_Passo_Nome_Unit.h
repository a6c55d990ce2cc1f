#pragma once
// The name step of the add-package wizard: the new package's name (required, unique among the
// packages of the chosen beach without regard to case, at most 50 characters) and an optional
// picture from the bundle's package pictures or from any image file, saved as the package's
// picture file when the wizard stores the package. Main thread only.

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TValidazioneEditazione;

enum class TSubViewId_Enum {
    sbid_Nessuna,
    sbid_SelezionaFotoDaElenco,
    sbid_SelezionaFotoDaFileSystem,
    sbid_ConfermaEliminaFoto,
    sbid_ConfermaEliminaTesto
};

class TFrame_AggiungiPacchetto_Passo_Nome final : public QWidget, public IPrimaDiChiamareFree {
public:
    static constexpr int kMaxCaratteri = 50;
    static constexpr int kRitardoPulsanteMs = 60;
    // The open-file dialog (title, filter) answering the chosen path, empty when none; tests
    // replace it so that no native dialog blocks.
    using TScegliFileProc = std::function<QString(QWidget* a_parent, const QString& a_titolo, const QString& a_filtro)>;

    explicit TFrame_AggiungiPacchetto_Passo_Nome(QWidget* AOwner = nullptr);
    ~TFrame_AggiungiPacchetto_Passo_Nome() override;

    void Prepara(const QString& a_spiaggiaId);
    void SetNomeAsString(const QString& a_text);
    QString GetNomeAsString() const;
    [[nodiscard]] bool PuoiSalvare();
    [[nodiscard]] bool PuoiSalvare_ShowMessage();
    // The picture saved as the package's picture file; its path, or empty without a picture or
    // on any error.
    QString SalvaBitmap(const QString& a_pacchettoId);
    void PrimaDiChiamareFree() override;

    void sbtnPulisciTestoClick();
    void sbtnFotoEliminaClick();
    void sbtnFotoCercaClick();
    void rFotoClick() { sbtnFotoCercaClick(); }
    void sbtnImage_SelectFromFileSystemClick();
    void sbtnMobiles_TakePhotoClick() {}

    // Loads the file as the picture (cleared first); an unreadable file says so.
    void CaricaImmagine(const QString& a_filePathAndName);
    void PulisciImmagine();

    // Pictures of the folder offered (.png, .jpg, .jpeg in any letter case; no sub-folders).
    static int ContaImmagini(const QString& a_folder);
    // "Seleziona una immagine" and, with pictures, a second line with their number.
    static QString TestoPulsanteImmagine(int a_numero);
    static const QString& FiltroFile();

    TScegliFileProc FScegliFile;

    bool BitmapEsiste() const { return FBitmapEsiste; }
    TSubViewId_Enum SubViewId() const { return FSubViewId; }
    const TValidazioneEditazione* Validazione() const { return FValidazioneEditazione.get(); }
    QPlainTextEdit* Memo() const { return memoNome; }
    QPushButton* PulsanteImmagine() const { return sbtnFotoElenco; }
    QToolButton* PulsanteFoto() const { return sbtnMobiles_TakePhoto; }
    QLabel* Foto() const { return rFoto; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void AvviaSubView(TSubViewId_Enum a_id, std::function<void()> a_proc);
    void MostraImmagine();

    bool FLiberato = false;
    bool FBitmapEsiste = false;
    QImage FImmagine;
    QString FSpiaggiaId;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    TSubViewId_Enum FSubViewId = TSubViewId_Enum::sbid_Nessuna;
    QString FMemo_SaveText;
    bool FIconsCount_IsValid = false;
    int FIconsCount = 0;

    QLabel* txtNome = nullptr;
    QPushButton* sbtnPulisciTesto = nullptr;
    QPlainTextEdit* memoNome = nullptr;
    QLabel* rFoto = nullptr;
    QPushButton* sbtnFotoElenco = nullptr;
    QToolButton* sbtnImage_SelectFromFileSystem = nullptr;
    QToolButton* sbtnMobiles_TakePhoto = nullptr;
    QToolButton* sbtnFotoElimina = nullptr;
};
