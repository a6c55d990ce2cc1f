/*
 * Draws a QR code picture for each spot of a beach, describes the run in two text files and packs
 * it all into one zip. Genera leads: it checks the beach and the target, picks the visible cells
 * that have a code, then takes each one through file name, readable text and Disegna. Pictures go
 * to a temporary folder at once, while both texts grow in memory and are written after the loop,
 * when the totals are known. The zip comes last, while the folder still exists. A failure on the
 * way returns early with Ok false and a message for the operator.
 */
#include "App/QRCode_PostiSpiaggia_Genera_Unit.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>

#include "App/Esporta_Dati_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "App/ZipArchiveWriter_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Each field is quoted on its own before the join; three fields give two semicolons and one
// closing newline.
QString Riga(const QStringList& a_campi) {
    QStringList q;
    q.reserve(a_campi.size());
    for (const QString& c : a_campi) q << TEsporta_CSV::Quota(c);
    return q.join(u';') + u'\n';
}

bool Scrivi(const QString& a_path, const QByteArray& a_bytes, QString& a_errore) {
    // QSaveFile writes beside the target and puts the file in place on commit, so a failed write
    // leaves an earlier file at that path as it was.
    QSaveFile f(a_path);
    // The order of the tests matters: commit is reached only when the file opened and took every
    // byte, and without commit the data is discarded.
    if (!f.open(QIODevice::WriteOnly) || f.write(a_bytes) != a_bytes.size() || !f.commit()) {
        a_errore = u"Impossibile scrivere \"%1\": %2"_s.arg(QDir::toNativeSeparators(a_path), f.errorString());
        return false;
    }
    return true;
}

QString NumeroDelPosto(const TCellaNelSettore* a_c) {
    // The number within the sector wins when it is above 0. With NumeroNelSettore 0 and Numero 12
    // the result is "12"; with both at 0 it is the text for a missing number.
    const int32_t n = a_c->NumeroNelSettore > 0 ? a_c->NumeroNelSettore : a_c->Numero;
    return n > 0 ? QString::number(n) : u"Senza numero"_s;
}
}  // namespace

QString TQRCode_PostiSpiaggia_Genera::NomeFileProposto(const TSpiaggia* a_s) {
    const QString codice = a_s && !a_s->Codice.isEmpty() ? a_s->Codice : u"SENZACODICE"_s;
    const QString nome = a_s && !a_s->Nome.isEmpty() ? a_s->Nome : u"SENZANOME"_s;
    return u"QRCode_per_Spiaggia_codice_"_s + codice + u"_nome_"_s + nome + u".zip"_s;
}

QString TQRCode_PostiSpiaggia_Genera::TestoSpiaggia(const TSpiaggia* a_s) {
    const QString codice = a_s && !a_s->Codice.isEmpty() ? a_s->Codice : u"SENZA CODICE"_s;
    const QString nome = a_s && !a_s->Nome.isEmpty() ? a_s->Nome : u"SENZA NOME"_s;
    return u"Spiaggia codice: "_s + codice + u", nome: "_s + nome + u'.';
}

// Rounded to a whole pixel: a scale of 1.25 gives 3000, one of 1.5 gives 3600.
int TQRCode_PostiSpiaggia_Genera::LatoGrande() { return int(std::nearbyint(2400.0 * TQRCode_Utils::GetScreenScale())); }

QImage TQRCode_PostiSpiaggia_Genera::Disegna(const QString& a_testo, const QString& a_testoInBasso, int a_lato) {
    auto d = TQRCode_Description::CreateDescription(a_testo);
    d->Width = a_lato;
    d->Height = a_lato;
    d->ImageWidth = a_lato;
    d->ImageHeight = a_lato;
    d->UseWrapMode_Fit = true;
    d->QuietZone_Valid = true;
    d->QuietZone = 7;
    TQRCode_UserText ut;
    ut.Text = a_testoInBasso;
    ut.TextColor = 0xFF444444;
    QImage img;
    // An exception from the encoder becomes a null image, so one text that cannot be drawn does
    // not stop the run; Genera tests for it before saving.
    try {
        TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToBitmap(d.get(), &ut, &img);
    } catch (const std::exception&) {
        return QImage();
    }
    return img;
}

TQRCode_PostiSpiaggia_Genera_Risultato TQRCode_PostiSpiaggia_Genera::Genera(
    const TTopologia& a_topologia, const QString& a_spiaggiaId, const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_scelte,
    const QString& a_destinazione, const TProgresso& a_progresso, int a_lato) {
    TQRCode_PostiSpiaggia_Genera_Risultato r;
    // A topology without a beach list counts as a beach not found, and that message also wins when
    // the target is empty too.
    const TSpiaggia* spiaggia = a_topologia.Spiagge() ? a_topologia.Spiagge()->Find(a_spiaggiaId) : nullptr;
    if (a_destinazione.isEmpty() || !spiaggia) {
        r.Messaggio = u"Errore:\n"_s + (spiaggia ? u"Nessun file di destinazione."_s : u"Spiaggia non trovata."_s);
        return r;
    }
    const int lato = a_lato > 0 ? a_lato : LatoGrande();
    // The folder and its files vanish when this object goes out of scope, at any return. The zip
    // entries name paths inside it, so it has to live until the zip is written.
    QTemporaryDir lavoro;
    if (!lavoro.isValid() || !QDir(lavoro.path()).mkdir(u"QRCode"_s)) {
        r.Messaggio = u"Errore:\nImpossibile creare la cartella di lavoro."_s;
        return r;
    }
    // Read once before the loop, so all the codes of a run are made with the same keys.
    const TQRCode_PostoSpiaggia_Chiavi chiavi = TQRCode_PostoSpiaggia_Chiavi::Leggi();

    // Filtered ahead of the loop so that the progress total is known from the first call. The
    // pointers are borrowed from the beach and are not deleted here.
    QList<const TCellaNelSettore*> posti;
    for (const TCellaNelSettore* c : spiaggia->GeneraArrayCelle_Visibili_OrdinatePerXY())
        if (c && TQRCode_PostoSpiaggia_Helper::GetsCode(c->TipoCella)) posti << c;

    QString descr;
    descr += u"Calvexa\n"_s;
    descr += u"Generazione dei codici di identificazione (QR-Code) dei posti spiaggia.\n"_s;
    descr += u'\n';
    descr += u"I codici identificano i posti nella spiaggia:\n"_s;
    descr += u"  "_s + TestoSpiaggia(spiaggia) + u'\n';
    descr += u'\n';
    descr += u"Personalizzazione:\n"_s;
    descr += u"  Nome del lido: \"%1\" (%2 caratteri)\n"_s.arg(a_scelte.NomeDelLido).arg(a_scelte.NomeDelLido.size());
    descr += u"  Emetti codice: "_s + (a_scelte.EmettiTestoInBasso ? u"Si"_s : u"No"_s) + u'\n';
    descr += u'\n';
    descr += u"Informazioni:\n"_s;
    descr += u"Il codice generato è generico e identifica esclusivamente il posto spiaggia.\n"_s;
    descr += u"Il codice non identifica la prenotazione e non contiene informazioni sul cliente.\n"_s;
    descr += u'\n';

    // The heading has seven fields in the same order as the line built for each spot below; a
    // column added to one must be added to the other.
    QString elenco = Riga({u"Numero di linea"_s, u"Nome del file"_s, u"Codice del posto"_s, u"Numero del posto"_s,
                           u"Tipo di posto"_s, u"Posizione nella griglia"_s, u"Testo nel codice"_s});

    QList<TZipArchiveWriter_Entry> voci;
    // Lives across the whole loop, because a name has to be unique among all the spots of the run
    // and not just against the one before.
    TQRCode_NomiUnici nomi;
    int linea = 0;
    QString errore;
    for (int i = 0; i < posti.size(); ++i) {
        const TCellaNelSettore* c = posti[i];
        // Called before the spot is drawn and also for spots skipped below: three spots give (1,
        // 3), (2, 3) and (3, 3).
        if (a_progresso) a_progresso(i + 1, int(posti.size()));
        const QString base = TQRCode_PostoSpiaggia_Helper::ToFileName(c);
        // A spot without a base name leaves an error line in the description and the run goes on
        // with the next one.
        if (base.isEmpty()) {
            descr += u"Errore.\n"_s;
            continue;
        }
        const QString nome = nomi.RendiUnico(base);
        const QString leggibile = TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(c, a_scelte);
        const QImage img = Disegna(TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(c, a_scelte, chiavi), leggibile, lato);
        if (!img.isNull() && img.width() > 0 && img.height() > 0) {
            const QString rel = u"QRCode/"_s + nome + u".png"_s;
            const QString path = lavoro.filePath(rel);
            // Black, white and the grey caption on an opaque ground: one byte a pixel instead
            // of four leaves the picture as it is and the PNG a quarter of the pixels to pack.
            if (!img.convertToFormat(QImage::Format_Grayscale8).save(path, "PNG")) {
                // Unlike a picture that cannot be drawn, one that cannot be saved ends the whole
                // run.
                r.Messaggio = u"Errore:\nImpossibile salvare l'immagine \"%1\"."_s.arg(nome + u".png"_s);
                return r;
            }
            voci.append({rel, path, {}});
        }
        ++linea;
        elenco += Riga({QString::number(linea), nome, c->Codice.isEmpty() ? u"Senza codice"_s : c->Codice,
                        NumeroDelPosto(c), TIconeAreaHelper::Insieme_to_TipoDisplayText(c->TipoCella),
                        u"Riga %1 x Colonna %2"_s.arg(c->RigaFisica).arg(c->Colonna), leggibile});
    }
    // Taken before the two text files join voci, otherwise they would be counted as images.
    r.Immagini = int(voci.size());
    if (r.Immagini == 0)
        descr += u"Nessuna immagine generata.\n"_s;
    else if (r.Immagini == 1)
        descr += u"1 immagine generata.\n"_s;
    else
        descr += u"%1 immagini generate.\n"_s.arg(r.Immagini);
    descr += u'\n';
    descr += u"Fine del documento.\n"_s;

    const QString info = lavoro.filePath(u"Informazioni.txt"_s);
    const QString nomiFile = lavoro.filePath(u"Nomi_delle_immagini.txt"_s);
    // The second file is not tried when the first fails, so errore speaks of the file that stopped
    // the run.
    if (!Scrivi(info, TEsporta_CSV::ToUtf16LE(descr), errore) || !Scrivi(nomiFile, TEsporta_CSV::ToUtf16LE(elenco), errore)) {
        r.Messaggio = u"Errore:\n"_s + errore;
        return r;
    }
    voci.append({u"Informazioni.txt"_s, info, {}});
    voci.append({u"Nomi_delle_immagini.txt"_s, nomiFile, {}});
    if (!TZipArchiveWriter::Write(a_destinazione, voci, u"Generato da Calvexa."_s, errore)) {
        r.Messaggio = u"Errore:\n"_s + errore;
        return r;
    }
    // Set only here. Immagini may already be above 0 in a result that failed at the texts or at
    // the zip, so callers must look at Ok.
    r.Ok = true;
    r.Messaggio = u"Le immagini sono state generate.\n\nIl file è stato registrato qui:\n"_s + a_destinazione;
    return r;
}
