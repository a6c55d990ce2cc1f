#pragma once
// The screens of the spots' printed QR codes: the drawing of one code with its caption, the
// list of a beach's spots where one code is shown and saved as a PNG, and the main screen with
// the choices and their live preview, "Genera tutti" (every code of the beach into one zip, on a
// pool task) and "Genera uno". The screens only show and forward: the texts, names and the zip
// come from the core's spot-code units.

#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Model/QRCode_PostoSpiaggia_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class TCellaNelSettore;
class TComboBoxController_Spiagge;
class TTopologia;

// One code: the symbol in a white area, the caption under it.
class TFrame_QRCode_Draw_PostiSpiaggia : public QWidget {
public:
    explicit TFrame_QRCode_Draw_PostiSpiaggia(QWidget* a_parent = nullptr);
    ~TFrame_QRCode_Draw_PostiSpiaggia() override;

    // Small: 300 pixels times the screen scale (the preview); else 2400 (what is saved).
    void QRCode_Draw(bool a_small, const QString& a_text, const QString& a_readable);
    void QRCode_Clear();
    [[nodiscard]] bool GetBitmap(QImage& a_bitmap) const;
    int GetViewHeight() const;
    const QString& LastText() const { return FQRCode_Encoder_LastText; }
    void PrimaDiChiamareFree();

    QWidget* lySezioneQRCode = nullptr;
    QLabel* RectangleQRCode = nullptr;

protected:
    void resizeEvent(class QResizeEvent* a_event) override;

private:
    void Mostra();

    bool FQRCode_Encoder_InitEseguito = false;
    QString FQRCode_Encoder_LastText;
    bool FQRCode_BitmapGenerata = false;
    QImage FBitmap;
};

// "Genera uno": the spots of a beach that get a code; a tap shows the spot's code, "Salva"
// writes it as a PNG.
class TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti : public QWidget {
public:
    explicit TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti(QWidget* a_parent = nullptr, const TTopologia* a_topologia = nullptr);
    ~TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti() override;

    void Aggiorna(const QString& a_spiaggiaId);
    void Clear();
    void ImpostaPersonalizzazione(const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p);
    void PrimaDiChiamareFree();
    // Taps the row of the spot (tests, and the list's own click).
    void SelezionaRiga(int a_riga);
    void btnSalvaClick();
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    const QString& SelectedCellId() const { return FSelectedCellId; }
    QString FileNameOf(const QString& a_cellId) const;

    // The PNG save dialog: the proposed file name in, the chosen path out (empty: cancelled).
    static std::function<QString(QWidget*, const QString&)>& ScegliFile();

    QLineEdit* edtCerca = nullptr;
    QListWidget* lvPostiLiberi = nullptr;
    QLabel* txtSelectedCell = nullptr;
    TFrame_QRCode_Draw_PostiSpiaggia* FView_QRCode = nullptr;
    QPushButton* btnSalva = nullptr;

private:
    const TTopologia* Topologia() const;
    const TCellaNelSettore* CellaSelezionata() const;
    void Ridisegna();

    const TTopologia* FTopologia;
    QString FSpiaggiaId;
    QString FSelectedCellId;
    QHash<QString, QString> FDict_CellId_FileName;
    TQRCode_NomiUnici FUniqueFileNames;
    TQRCode_Draw_PostiSpiaggia_Personalizzazione FPersonalizzazione;
};

class TFrame_QRCode_Draw_PostiSpiaggia_MAIN : public QWidget {
public:
    // a_topologia: the beaches shown (the loaded project's without one).
    explicit TFrame_QRCode_Draw_PostiSpiaggia_MAIN(QWidget* a_parent = nullptr, const TTopologia* a_topologia = nullptr);
    ~TFrame_QRCode_Draw_PostiSpiaggia_MAIN() override;

    void Prepare();
    void Clear() {}
    void PrimaDiChiamareFree();
    std::function<void()> FOnCloseProc;

    TQRCode_Draw_PostiSpiaggia_Personalizzazione LeggiPersonalizzazione() const;
    void AggiornaAnteprima();
    void sbtn_All_StartClick();
    void ChiudiClick();
    QString SpiaggiaCorrente() const;
    bool GenerazioneInCorso() const { return FGenerazioneInCorso; }

    // The zip save dialog: the proposed file name in, the chosen path out (empty: cancelled).
    static std::function<QString(QWidget*, const QString&)>& ScegliFile();

    QToolButton* btnChiudi = nullptr;
    QWidget* rSelectBeach = nullptr;
    QComboBox* cbSpiaggia = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* txtInstructions_NessunaSpiaggia = nullptr;
    QLineEdit* edtPersonalizzazione_NomeLido = nullptr;
    QCheckBox* chkPersonalizzazione_EmettiCodicePosto = nullptr;
    TFrame_QRCode_Draw_PostiSpiaggia* FView_QRCode_Draw_All = nullptr;
    QProgressBar* pbAll = nullptr;
    QPushButton* sbtn_All_Start = nullptr;
    TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti* FView_SpotList = nullptr;

private:
    const TTopologia* Topologia() const;
    void TabCambiato(int a_indice);
    void AbilitaControlli(bool a_abilita);
    void Terminato(const QString& a_messaggio);

    const TTopologia* FTopologia;
    std::unique_ptr<TComboBoxController_Spiagge> FComboBoxController_Spiaggia;
    bool FOnCloseProc_TimerExecuting = false;
    int FRect_SelectBeach_SaveHeight = 0;
    QString FSpiaggiaId;
    bool FSpiaggiaId_ReadFromComboBox = false;
    QString FView_SpotList_Last_SpiaggiaId;
    bool FGenerazioneInCorso = false;
};
