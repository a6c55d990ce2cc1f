#include "CacheDeiDatiSulServer/Patch_PercorsoApp_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSezione = u"Patch"_s;
const QString kChiave = u"Patch08ago2015"_s;

bool FileEsistente(const QString& a_path) { return !a_path.isEmpty() && QFileInfo(a_path).isFile(); }

bool ConvertiVerso(const QString& a_folder, const QString& a_fileName, TPercorsoQuale a_quale,
                   const QString& a_segnaposto, QString& a_newPath) {
    if (a_folder.isEmpty() || !FileEsistente(QDir(a_folder).filePath(a_fileName))) return false;
    const QString resolved = TQBX_PathHelper::RisolviSegnapostoPercorsoQuale(a_quale);
    // Without the macro's folder the path could not be read back: leave it as it is.
    if (resolved.isEmpty()) return false;
    const QString testo = a_segnaposto + ((resolved.endsWith(u'/') || resolved.endsWith(u'\\')) ? u"/"_s : QString());
    QString p = TCalvexaPathHelper::PathCombine(a_folder, a_fileName);
    p.replace(resolved, testo);
    a_newPath = p;
    return true;
}

// Each step converts the names it is given and tells whether any changed.
template <class TItem>
int32_t ConvertiElenco(const QList<TItem*>& a_items, const QString& a_bundle, const QString& a_documents,
                       bool a_soloSeNonEsiste) {
    int32_t n = 0;
    for (TItem* i : a_items) {
        if (!i) continue;
        // A path the reader refused (another machine's folder) is kept aside: it is the one to convert.
        QString stored = i->ImageName();
        if constexpr (requires { i->ImageNameNonAmmesso(); })
            if (stored.isEmpty()) stored = i->ImageNameNonAmmesso();
        if (stored.isEmpty()) continue;
        if (a_soloSeNonEsiste && FileEsistente(stored)) continue;
        QString nuovo;
        if (!ConvertiPercorsoInSegnaposto(a_bundle, a_documents, stored, nuovo)) continue;
        i->SetImageName(nuovo);
        ++n;
    }
    return n;
}

// A step ran through when its list was converted and, if anything changed, saved. A missing file
// has nothing to convert; a file that is there but cannot be read, a failed save or an exception
// mean the step must run again.
bool Passo(const QString& a_file, const std::function<bool(bool& a_caricato)>& a_passo) {
    try {
        const bool esisteva = !a_file.isEmpty() && QFileInfo::exists(a_file);
        bool caricato = false;
        const bool ok = a_passo(caricato);
        if (!caricato) return !esisteva;
        return ok;
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace

QString TPatchRepository::GetFilePathAndName() { return TCfgRepository::GetFilePathAndName(); }

bool TPatchRepository::Read_08ago2015(bool& a_done) {
    a_done = false;
    try {
        const QString f = GetFilePathAndName();
        TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(f);
        a_done = TIniFile(f).ReadBool(kSezione, kChiave, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TPatchRepository::Write_08ago2015(bool a_done) {
    try {
        const QString f = GetFilePathAndName();
        TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(f);
        TIniFile(f).WriteBool(kSezione, kChiave, a_done);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ConvertiPercorsoInSegnaposto(const QString& a_bundleFolder, const QString& a_documentsFolder,
                                  const QString& a_storedPath, QString& a_newPath) {
    if (a_storedPath.isEmpty()) return false;
    const qsizetype cut = std::max(a_storedPath.lastIndexOf(u'/'), a_storedPath.lastIndexOf(u'\\'));
    const QString name = a_storedPath.mid(cut + 1);
    if (name.isEmpty()) return false;
    if (ConvertiVerso(a_bundleFolder, name, TPercorsoQuale::PercorsoQuale_ApplicationBundle, u"[BUNDLE]"_s, a_newPath))
        return true;
    return ConvertiVerso(a_documentsFolder, name, TPercorsoQuale::PercorsoQuale_Documents, u"[Documents]"_s, a_newPath);
}

void Patch_PercorsoApp_Execute() {
    // The files it rewrites may be halfway through a swap: the next start runs it, once that is
    // recovered.
    if (TProgetto_CacheLocale_Scrivi::SostituzioneRimastaAMeta()) return;
    bool done = false;
    if (TPatchRepository::Read_08ago2015(done) && done) return;
    using H = TCalvexaPathHelper;
    bool tuttoEseguito = true;
    tuttoEseguito &= Passo(H::GetFilePathAndName_Dati_RisorseJSON(false), [](bool& a_caricato) {
        auto l = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
        a_caricato = l != nullptr;
        if (l && ConvertiElenco(l->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO),
                                H::GetFolder_Bundle_Immagini_Risorse(),
                                H::GetFolder_Documents_Calvexa_Dati_Immagini_Risorse(), false) > 0)
            return TCalvexa_Risorse_JsonWriter::SalvaFileLocale(l.get());
        return true;
    });
    TSeasonsRepository_LocalJSONFile seasons;
    tuttoEseguito &= Passo(seasons.GetFilePathAndName(), [&seasons](bool& a_caricato) {
        auto l = seasons.SelectAll();
        a_caricato = l != nullptr;
        if (l && ConvertiElenco(l->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO),
                                H::GetFolder_Bundle_Immagini_Stagioni(),
                                H::GetFolder_Documents_Calvexa_Dati_Immagini_Stagioni(), true) > 0)
            return seasons.SaveAll(l.get());
        return true;
    });
    tuttoEseguito &= Passo(H::GetFilePathAndName_Dati_PacchettiJSON(false), [](bool& a_caricato) {
        auto l = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
        a_caricato = l != nullptr;
        if (l && ConvertiElenco(l->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato),
                                H::GetFolder_Bundle_Immagini_Pacchetti_Visibili(),
                                H::GetFolder_Documents_Calvexa_Dati_Immagini_Pacchetti(), true) > 0)
            return TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(l.get());
        return true;
    });
    tuttoEseguito &= Passo(H::GetFilePathAndName_Dati_ConvenzioniJSON(false), [](bool& a_caricato) {
        auto l = TCalvexa_Convenzioni_JsonReader::Carica();
        a_caricato = l != nullptr;
        if (l && ConvertiElenco(l->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO),
                                H::GetFolder_Bundle_Immagini_Convenzioni(),
                                H::GetFolder_Documents_Calvexa_Dati_Immagini_Convenzioni(), true) > 0)
            return TCalvexa_Convenzioni_JsonWriter::Salva(l.get());
        return true;
    });
    // Recorded only when every list was read and saved: otherwise the next start tries again, and
    // a path already converted converts to itself.
    if (tuttoEseguito) (void)TPatchRepository::Write_08ago2015(true);
}
