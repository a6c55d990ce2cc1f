#pragma once
// The block that editing screens embed to give a record a picture or a colour. It shows a preview
// card; a tap on it opens a small panel of commands: an icon of the bundle, a colour, a picture
// file, a photo from the library (where the platform has one), or removing the current picture or
// colour. The frame only remembers the choice; when the screen saves, Salva_o_Elimina_Immagine
// stores the chosen picture inside the season's data folder (or hands back the colour). Main
// thread only.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QFileDialog;
class QLabel;
class QToolButton;
class TFrame_Separatore_TestoELineaOrizzontale;
class TKitRettangoloArrotondato;
class TQBX_TakePhotoFromLibrary_Helper;

enum class TSelezionaImgStato_Enum {
    SelezionaImgStato_NonSelezionato,
    SelezionaImgStato_SelezionataImmagine,
    SelezionaImgStato_SelezionatoColore
};

class TFrame_SelezionaImmagine : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_SelezionaImmagine(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaImmagine() override;

    // The height the host gives the frame.
    static int DeterminaAltezza() { return 300; }

    const QString& Intestazione() const { return FIntestazione; }
    void SetIntestazione(const QString& a_value);
    const QString& DialogTitle() const { return FDialogTitle; }
    void SetDialogTitle(const QString& a_value) { FDialogTitle = a_value; }
    bool ConsentiSelezionaImmagine() const { return FConsentiSelezionaImmagine; }
    void SetConsentiSelezionaImmagine(bool a_value);
    bool ConsentiSelezionaColore() const { return FConsentiSelezionaColore; }
    void SetConsentiSelezionaColore(bool a_value);
    bool ConsentiSelezionaImmagineLongTap() const { return FConsentiSelezionaImmagineLongTap; }
    void SetConsentiSelezionaImmagineLongTap(bool a_value);
    const QString& SelezionaImmagineLongTap_Percorso() const { return FSelezionaImmagineLongTap_Percorso; }
    void SetSelezionaImmagineLongTap_Percorso(const QString& a_value) { FSelezionaImmagineLongTap_Percorso = a_value; }

    std::function<void()> OnPulsanteSelezionaImmagineLongTap;
    std::function<void()> OnNascondiControlliPlatform;
    std::function<void()> OnRipristinaControlliPlatform;
    std::function<void()> OnModificato;

    // What the record has: a picture file and/or a bitmap (may be null), or a colour (0: none).
    void ImpostaEsistente(const QString& a_filePathAndName, const QImage* a_bitmap, uint32_t a_color);
    // Stores the choice: a picture is stored as a_destImage_filePathAndName (inside the season's
    // data folder), a removed picture of the season's images folder is deleted, a colour is handed
    // back. False when the picture could not be stored.
    [[nodiscard]] bool Salva_o_Elimina_Immagine(const QString& a_destImage_filePathAndName, int a_image_thumbWidth,
                                                int a_image_thumbHeight, QString& a_result_filePathAndName,
                                                uint32_t& a_result_colore);
    void RimuoviImmagineSenzaConferma();
    void PrimaDiChiamareFree() override;

    // The user chose a picture (a file name and/or a bitmap).
    void UtenteHaSelezionaImmagine(const QString& a_fileName, const QImage* a_bitmap);
    // The selected picture: only while a picture is the choice.
    [[nodiscard]] bool GetSelectedImage(QString& a_filePathAndName, QImage& a_bitmap) const;
    [[nodiscard]] bool GetSelectedColour(uint32_t& a_colore, QString& a_nome) const;
    // The selected colour, 0 when none.
    uint32_t Colore() const;

    TSelezionaImgStato_Enum Stato() const { return FStato; }
    bool ImmaginePresente() const { return FImmaginePresente; }
    bool ImmagineModificata() const { return FImmagineModificata; }

    // The card tap and the panel's commands (the buttons call them).
    void RectanglePrincipaleClick();
    void EseguiLongTap();
    void SelezionaColore();
    void SelezionaFile();
    void SelezionaDaLibreria();
    void EseguiComando_EliminaImmagine_o_Colore();

    // Parts (tests and the look).
    QWidget* RectanglePrincipale() const;
    QWidget* CalloutRectangle1() const { return FCallout; }
    QLabel* TextInfo() const { return textInfo; }
    QWidget* CircleColore() const;
    uint32_t CircleColoreColore() const;
    QImage ImmagineAnteprima() const;
    bool AnteprimaVisibile() const;
    QToolButton* SbtnElimina() const { return sbtnElimina_NelPopup; }
    QToolButton* SbtnSelezionaColore() const { return sbtnSelezionaColore_NelPopup; }
    QToolButton* SbtnSelezionaImmagineNelBundle() const { return sbtnSelezionaImmagineNelBundle; }
    QToolButton* SbtnWindows_SelezionaImmagine() const { return sbtnWindows_SelezionaImmagine; }
    QToolButton* BtnSelectImg() const { return btnSelectImg; }
    QToolButton* BtnCamera() const { return btnCamera; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;
    void resizeEvent(QResizeEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;

private:
    class TAnteprima;
    class TCerchio;

    void Disponi();
    void MostraImmagine(const QImage* a_bitmap);
    void MostraColore(uint32_t a_colore);
    void MostraMessaggio(const QString& a_testo);
    void AggiornaPulsanti();
    void NascondiPannello();
    void Comando(int a_ritardoMs, std::function<void()> a_proc);
    void AggiornaVisibilitaMedia();
    bool CaricaFile(const QString& a_file, QImage& a_bitmap);

    bool FPulsanteEliminaImmagine_InCorso = false;
    QWidget* lyIntestazione;
    TFrame_Separatore_TestoELineaOrizzontale* FViewSeparatore = nullptr;
    QString FIntestazione;
    QString FDialogTitle;
    TSelezionaImgStato_Enum FStato_Originale = TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato;
    QString FImmaginePercorsoENome_Originale;
    QImage FImmagineOriginaleBitmap;
    uint32_t FColoreImpostatoOriginariamenteDallUtente = 0;
    bool FImmaginePresente = false;
    TSelezionaImgStato_Enum FStato = TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato;
    bool FImmagineModificata = false;
    bool FUtenteHaSelezionaImmagine = false;
    QString FImmagineSelezionataDallUtente_Nome;
    QImage FImmagineSelezionataDallUtente_Bitmap;
    bool FImmagineSelezionataDallUtente_Bitmap_Esiste = false;
    bool FUtenteHaSelezionatoUnColore = false;
    uint32_t FColoreSelezionatoDallUtente = 0;
    QString FColoreSelezionatoDallUtente_Nome;
    bool FConsentiSelezionaImmagineLongTap = false;
    QString FSelezionaImmagineLongTap_Percorso;
    bool FConsentiSelezionaImmagine = true;
    bool FConsentiSelezionaColore = true;
    bool FSelezionaColore_InCorso = false;
    QFileDialog* FOpenDialog = nullptr;
    std::unique_ptr<TQBX_TakePhotoFromLibrary_Helper> FLibreria;

    TKitRettangoloArrotondato* FCard;
    QWidget* RectangleImg;
    TCerchio* FCircleColore;
    TAnteprima* imgAnteprima;
    QWidget* RectangleEffettoImg;
    QWidget* lyInferiore;
    QLabel* txtImmagineLegendaInferiore;
    QLabel* textInfo;
    QWidget* FCallout;
    QToolButton* sbtnElimina_NelPopup;
    QToolButton* sbtnSelezionaColore_NelPopup;
    QToolButton* sbtnSelezionaImmagineNelBundle;
    QToolButton* sbtnWindows_SelezionaImmagine;
    QToolButton* btnSelectImg;
    QToolButton* btnCamera;
    bool FLiberato = false;
};
