/*
 * Copies the company's data between the model and a plain value struct, and keeps its picture as a
 * PNG in one images folder. DaModello and CaricaImmagine fill the view; Salva goes the other way,
 * handling the picture first, then the remaining fields, then the file as a whole. The picture
 * path for loading, writing and deleting comes from FileImmagine, which accepts a stored path only
 * after DentroCartellaImmagini has agreed to it. No state is kept here between calls, so the
 * caller owns the model and the values.
 */
#include "App/AziendaSoggetto_Profilo_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace AziendaSoggetto_Profilo_Unit_detail {

using R = TRecapitoTipo_Enum;

// Cleaned to single "/" separators without "..", because the containment test compares this text
// as a prefix.
QString Cartella() { return QDir::cleanPath(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Azienda()); }

// A relative path is taken from the images folder, an absolute one as it stands. The canonical
// form follows symbolic links but is empty for a file that does not exist, so a picture not yet
// written falls back to the cleaned absolute path.
QString Normalizza(const QString& a_path) {
    const QFileInfo fi(QDir(Cartella()).absoluteFilePath(a_path));
    const QString canon = fi.canonicalFilePath();
    return canon.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canon;
}

// Gives the one address the view may edit. One address is returned, two or more give null, and an
// empty list gets a new address only when a_crea is set and the list accepts it.
TIndirizzo* IndirizzoUnico(TAzienda* a_az, bool a_crea) {
    TIndirizzi* list = a_az->Indirizzi();
    const QList<TIndirizzo*> all = list->ToArray();
    if (all.size() == 1) return all.first();
    if (!all.isEmpty() || !a_crea || !list->CanAdd()) return nullptr;
    std::unique_ptr<TModel_Base> m = list->CreateModel();
    // Taken before the move below, since m is empty afterwards; the pointer is returned only if
    // the list took the model.
    auto* ind = static_cast<TIndirizzo*>(m.get());
    return list->Add(std::move(m)) ? ind : nullptr;
}

}  // namespace AziendaSoggetto_Profilo_Unit_detail

namespace AziendaSoggetto_Profilo_D = AziendaSoggetto_Profilo_Unit_detail;

// A null company gives a struct of empty strings. The public contacts and the company's own
// contacts are two separate lists, hence the separate AZ_ fields.
TAziendaSoggetto_Valori TAziendaSoggetto_Profilo::DaModello(const TAzienda* a_az) {
    TAziendaSoggetto_Valori v;
    if (!a_az) return v;
    const TAziendaIndentificazionePubblica* ip = a_az->IdentificazionePubblica();
    v.NomeBreve = ip->NomeBreve();
    v.Motto = ip->Motto();
    v.NomeR1 = ip->NomeRiga1();
    v.NomeR2 = ip->NomeRiga2();
    v.IndirizzoR1 = ip->IndirizzoRiga1();
    v.IndirizzoR2 = ip->IndirizzoRiga2();
    v.Tel = ip->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtTelefono);
    v.Email = ip->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtEMail);
    v.SitoWeb = ip->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSitoWeb);
    v.Social1 = ip->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSocial1);
    v.Social2 = ip->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSocial2);
    v.RagioneSociale = a_az->RagioneSociale();
    v.RagioneSocialeR2 = a_az->RagioneSocialeR2();
    v.PartitaIVA = a_az->PartitaIVA();
    v.PartitaIVA_UE = a_az->PartitaIVA_EU();
    const QList<TIndirizzo*> ind = a_az->Indirizzi()->ToArray();
    // Only the first address is shown; without one the two lines stay empty.
    if (!ind.isEmpty()) {
        v.AZ_IndirizzoR1 = ind.first()->Riga1();
        v.AZ_IndirizzoR2 = ind.first()->Riga2();
    }
    v.AZ_Tel = a_az->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtTelefono);
    v.AZ_Email = a_az->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtEMail);
    v.AZ_SitoWeb = a_az->Recapiti()->GetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSitoWeb);
    return v;
}

// An empty path is refused first, as it would otherwise resolve to the folder itself.
bool TAziendaSoggetto_Profilo::DentroCartellaImmagini(const QString& a_path) {
    if (a_path.isEmpty()) return false;
    const QString dir = AziendaSoggetto_Profilo_D::Cartella();
    // Both sides of the comparison must be in the same form: canonical when the folder exists,
    // merely cleaned when it does not.
    const QString canonDir = QFileInfo(dir).canonicalFilePath().isEmpty() ? dir : QFileInfo(dir).canonicalFilePath();
    // The added "/" keeps out siblings with the same beginning: for a folder "/x/img",
    // "/x/img2/a.png" does not match but "/x/img/a.png" does.
    return AziendaSoggetto_Profilo_D::Normalizza(a_path).startsWith(canonDir + u"/"_s);
}

// Always returns a path, whether or not a file is there. A null company, an empty stored path and
// one resolving outside the folder all lead to the default name.
QString TAziendaSoggetto_Profilo::FileImmagine(const TAzienda* a_az) {
    const QString predefinito = QDir(AziendaSoggetto_Profilo_D::Cartella()).filePath(u"azienda_sogg.png"_s);
    if (!a_az) return predefinito;
    const QString stored = a_az->IdentificazionePubblica()->Immagini()->GetFilePathAndName();
    if (stored.isEmpty()) return predefinito;
    const QString resolved = TQBX_PathHelper::RisolviPercorso(stored);
    if (!DentroCartellaImmagini(resolved)) return predefinito;
    return AziendaSoggetto_Profilo_D::Normalizza(resolved);
}

// An empty stored path means no picture, even if the default file exists on disk; that is why it
// is tested before FileImmagine, which would return the default.
QImage TAziendaSoggetto_Profilo::CaricaImmagine(const TAzienda* a_az) {
    if (!a_az || a_az->IdentificazionePubblica()->Immagini()->GetFilePathAndName().isEmpty()) return {};
    const QString file = FileImmagine(a_az);
    if (!QFileInfo(file).isFile()) return {};
    QImageReader r(file);
    return r.read();
}

// The larger side becomes 1024 and the other follows in proportion: 2048 x 1024 gives 1024 x 512,
// while 800 x 600 comes back unchanged. A null image has size 0 and passes through too.
QImage TAziendaSoggetto_Profilo::Miniatura(const QImage& a_image) {
    if (a_image.width() <= kLatoMassimoImmagine && a_image.height() <= kLatoMassimoImmagine) return a_image;
    return a_image.scaled(kLatoMassimoImmagine, kLatoMassimoImmagine, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A failure on the picture returns before WriteAll, so the company file is then left as it was.
// With a model but no current company the fields are skipped and the file is still written.
bool TAziendaSoggetto_Profilo::Salva(TAziendeSoggetto* a_model, const TAziendaSoggetto_Valori& v, const QImage& a_immagine,
                                     QString& a_errore) {
    a_errore.clear();
    if (!a_model) {
        a_errore = TTraduci::Id(37);
        return false;
    }
    if (TAzienda* az = a_model->GetAziendaCorrente()) {
        TAziendaIndentificazionePubblica* ip = az->IdentificazionePubblica();
        ip->SetNomeBreve(v.NomeBreve);
        ip->SetMotto(v.Motto);
        // Read before the stored path is changed below, so that an existing picture is replaced or
        // removed under its present name.
        const QString file = FileImmagine(az);
        if (a_immagine.isNull()) {
            // A file already missing is no error; only a removal that fails stops the save.
            if (QFileInfo::exists(file) && !QFile::remove(file)) {
                a_errore = Format(u"Impossibile eliminare l'immagine \"%s\"."_s, {file});
                return false;
            }
            (void)ip->Immagini()->SetFilePathAndName(QString());
        } else {
            (void)QDir().mkpath(QFileInfo(file).path());
            // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
            // write leaves the previous picture in place.
            QSaveFile out(file);
            if (!out.open(QIODevice::WriteOnly) || !a_immagine.save(&out, "PNG") || !out.commit()) {
                a_errore = Format(u"Impossibile salvare l'immagine \"%s\": %s"_s, {file, out.errorString()});
                return false;
            }
            (void)ip->Immagini()->SetFilePathAndName(TQBX_PathHelper::ToRelativePath(file));
        }
        ip->SetNomeRiga1(v.NomeR1);
        ip->SetNomeRiga2(v.NomeR2);
        ip->SetIndirizzoRiga1(v.IndirizzoR1);
        ip->SetIndirizzoRiga2(v.IndirizzoR2);
        (void)ip->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtTelefono, v.Tel);
        (void)ip->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtEMail, v.Email);
        (void)ip->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSitoWeb, v.SitoWeb);
        (void)ip->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSocial1, v.Social1);
        (void)ip->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSocial2, v.Social2);
        az->SetRagioneSociale(v.RagioneSociale);
        az->SetRagioneSocialeR2(v.RagioneSocialeR2);
        // With two or more addresses none is changed from this view.
        if (TIndirizzo* ind = AziendaSoggetto_Profilo_D::IndirizzoUnico(az, true)) {
            ind->SetRiga1(v.AZ_IndirizzoR1);
            ind->SetRiga2(v.AZ_IndirizzoR2);
        }
        az->SetPartitaIVA(v.PartitaIVA);
        az->SetPartitaIVA_EU(v.PartitaIVA_UE);
        (void)az->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtTelefono, v.AZ_Tel);
        (void)az->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtEMail, v.AZ_Email);
        (void)az->Recapiti()->SetValue_PerTipo(AziendaSoggetto_Profilo_D::R::rtSitoWeb, v.AZ_SitoWeb);
    }
    bool ok = false;
    try {
        // An exception is turned into the reason shown to the user, so it does not leave this
        // method.
        ok = TModello_AziendaSoggetto_Repository::WriteAll(a_model);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        ok = false;
    }
    // Reached whether WriteAll succeeded, returned false or threw a standard exception.
    TServerCache_Info_LocalFileHelper cache;
    (void)cache.InvalidateCache();
    // The text of an exception has precedence; this general message covers a write that only
    // returned false.
    if (!ok && a_errore.isEmpty())
        a_errore = Format(u"Impossibile scrivere \"%s\"."_s, {TModello_AziendaSoggetto_Repository::GetLocalFilePathAndName()});
    return ok;
}
