#pragma once
// The QR codes of every spot of a beach packed into one zip: "QRCode/<name>.png" for each spot
// that gets a code (games, walkways and pools get none), then "Informazioni.txt" (what was made,
// with the operator's choices) and "Nomi_delle_immagini.txt" (one ";"-separated quoted line per
// image), both UTF-16LE with a byte-order mark, and the comment "Generato da Calvexa.".
//
// The images are drawn off screen, so the whole generation may run on a pool task; the working
// folder is a private temporary folder removed when the generation ends, and the zip is whole
// or absent at the target.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "Model/QRCode_PostoSpiaggia_Unit.h"

class TSpiaggia;
class TTopologia;

struct TQRCode_PostiSpiaggia_Genera_Risultato {
    bool Ok = false;
    int Immagini = 0;     // images packed
    QString Messaggio;    // what the operator is shown at the end
};

struct TQRCode_PostiSpiaggia_Genera {
    TQRCode_PostiSpiaggia_Genera() = delete;

    // Called once per spot that gets a code, with the spots done so far and their number.
    using TProgresso = std::function<void(int a_fatti, int a_totale)>;

    // "QRCode_per_Spiaggia_codice_<code|SENZACODICE>_nome_<name|SENZANOME>.zip".
    static QString NomeFileProposto(const TSpiaggia* a_spiaggia);
    // "Spiaggia codice: <code|SENZA CODICE>, nome: <name|SENZA NOME>."
    static QString TestoSpiaggia(const TSpiaggia* a_spiaggia);
    // The side of a saved image: 2400 pixels times the screen scale.
    static int LatoGrande();
    // The symbol of the text with the caption under it, as big as fits a_lato (quiet zone of 7
    // modules, caption in dark grey); a null image when nothing could be drawn.
    static QImage Disegna(const QString& a_testo, const QString& a_testoInBasso, int a_lato);

    // The whole generation for the beach of the topology; a_lato 0 for LatoGrande().
    static TQRCode_PostiSpiaggia_Genera_Risultato Genera(const TTopologia& a_topologia, const QString& a_spiaggiaId,
                                                         const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_scelte,
                                                         const QString& a_destinazione, const TProgresso& a_progresso = {},
                                                         int a_lato = 0);
};
