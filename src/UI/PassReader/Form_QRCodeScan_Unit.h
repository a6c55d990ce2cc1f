#pragma once
// The pass reader at the entrance ("Lettura Pass"): a picture of a pass, opened from a file, is
// decoded and the booking looked up by its code on a worker task; the strip at the bottom says
// "CONSENTITO", "NON CONSENTITO" or "NON IDENTIFICATO". A code that is not a pass shows
// "Lettura non riuscita!". The live camera preview is not part of the program: its start and
// stop steps only change the state shown.

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "App/PassReader/Form_QRCodeScan_Logic_Unit.h"

class IBookingRepository;
class QLabel;
class QPushButton;

class TForm_BarcodeScan : public QWidget {
public:
    using TRepositoryFactory = std::function<std::shared_ptr<IBookingRepository>()>;
    explicit TForm_BarcodeScan(QWidget* a_parent = nullptr, TRepositoryFactory a_repository = {});
    ~TForm_BarcodeScan() override;

    // A reading: with success a_text is the code's text, else a message to show.
    void Internal_ImpostaRisultatoScan(bool a_ok, const QString& a_text);
    // Decodes the picture and hands what it finds to Internal_ImpostaRisultatoScan.
    void LeggiImmagine(const QImage& a_image);
    void RectangleCentraleClick();
    void Traduci();

    TViewBarcodeScan_Stato_Enum Stato() const { return FStato; }
    bool RicercaInCorso() const { return FRicercaNelDbInCorso; }
    QString RisultatoTesto() const;
    uint32_t RisultatoColore() const { return FColore; }

    QLabel* lblTitolo = nullptr;
    QLabel* lblRisultato = nullptr;
    QLabel* imgAnteprima = nullptr;
    QPushButton* btnIndietro = nullptr;
    QPushButton* btnApriImmagine = nullptr;

protected:
    void showEvent(QShowEvent* a_event) override;

private:
    void Mostra(const TPassReader_Messaggio& a_m);
    void Avvia();
    void Ferma();

    TRepositoryFactory FRepository;
    TViewBarcodeScan_Stato_Enum FStato = TViewBarcodeScan_Stato_Enum::vbss_VideoFermo;
    bool FFormActivate_Eseguito = false;
    bool FRicercaNelDbInCorso = false;
    bool FPulsanteStartStop_InCorso = false;
    uint32_t FColore = 0;
    QImage FBitmap;
};
