#pragma once
// The company profile view's logic without widgets: the values of its two pages read from and
// written into the first company of "azienda.json", and the company picture.
//
// The picture is written and deleted only inside the company images folder: a stored path (the
// company file also comes from the server's cache) that resolves outside it is ignored and
// "azienda_sogg.png" of that folder is used. A picture that cannot be written fails the save with
// its reason; the file is written whole and the server cache invalidated after every write.

#include <QImage>
#include <QString>

class TAzienda;
class TAziendeSoggetto;

struct TAziendaSoggetto_Valori {
    // Public page.
    QString NomeBreve, Motto, NomeR1, NomeR2, IndirizzoR1, IndirizzoR2;
    QString Tel, Email, SitoWeb, Social1, Social2;
    // Company page.
    QString RagioneSociale, RagioneSocialeR2, PartitaIVA, PartitaIVA_UE, AZ_IndirizzoR1, AZ_IndirizzoR2;
    QString AZ_Tel, AZ_Email, AZ_SitoWeb;
};

struct TAziendaSoggetto_Profilo {
    TAziendaSoggetto_Profilo() = delete;
    static constexpr int kLatoMassimoImmagine = 1024;

    static TAziendaSoggetto_Valori DaModello(const TAzienda* a_azienda);
    // The picture file of the company: the stored one when it lies inside the images folder,
    // otherwise "azienda_sogg.png" there.
    static QString FileImmagine(const TAzienda* a_azienda);
    // Whether a path lies inside the company images folder.
    static bool DentroCartellaImmagini(const QString& a_path);
    // The stored picture (null when missing or unreadable).
    static QImage CaricaImmagine(const TAzienda* a_azienda);
    // A picture wider or taller than 1024 as its thumbnail within 1024 x 1024.
    static QImage Miniatura(const QImage& a_image);
    // The values and the picture (null: deleted) into the first company, then the whole file
    // written and the server cache invalidated. False with the reason; without a company file
    // read (a_model null) false too.
    [[nodiscard]] static bool Salva(TAziendeSoggetto* a_model, const TAziendaSoggetto_Valori& a_valori,
                                    const QImage& a_immagine, QString& a_errore);
};
