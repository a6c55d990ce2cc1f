/*
 * Loads and saves the company data at one place, joining the path helper to the JSON reader and
 * writer. ReadAll and WriteAll ask for the path on each call and keep nothing in between.
 * CaricaPerAvvio combines them for the start-up and sorts the outcome of the read into three
 * cases: companies found, file unreadable, nothing to load.
 */
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"

#include <QFileInfo>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONReader_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONWriter_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TModello_AziendaSoggetto_Factory_Unit.h"

using namespace Qt::StringLiterals;

QString TModello_AziendaSoggetto_Repository::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(true);
}

std::unique_ptr<TAziendeSoggetto> TModello_AziendaSoggetto_Repository::ReadAll() {
    return TModelloAziendaSoggetto_JsonReader::ReadFromFile(GetLocalFilePathAndName());
}

bool TModello_AziendaSoggetto_Repository::WriteAll(const TAziendeSoggetto* a_model) {
    return TModelloAziendaSoggetto_JsonWriter::SaveFile_AziendeSoggetto(GetLocalFilePathAndName(), a_model);
}

std::unique_ptr<TAziendeSoggetto> TModello_AziendaSoggetto_Repository::CaricaPerAvvio(bool* a_fileNonLeggibile,
                                                                                      QString* a_messaggio) {
    if (a_fileNonLeggibile) *a_fileNonLeggibile = false;
    if (a_messaggio) a_messaggio->clear();
    QString path;
    std::unique_ptr<TAziendeSoggetto> model;
    try {
        // Held apart from ReadAll, which asks for it again: if this call raises, path stays empty
        // and the test below treats the file as unreadable.
        path = GetLocalFilePathAndName();
        model = ReadAll();
    } catch (...) {
        model.reset();
    }
    // A readable file whose "aziende" is empty passes this test and the next one, and is then
    // replaced by the defaults.
    if (model && model->Aziende()->Count() > 0) return model;
    if (!model && (path.isEmpty() || QFileInfo::exists(path))) {
        // A damaged or foreign file is kept for a person to look at.
        if (a_fileNonLeggibile) *a_fileNonLeggibile = true;
        if (a_messaggio)
            *a_messaggio =
                Format(u"Il file dei dati dell'azienda \"%s\" non può essere letto: non è stato modificato."_s, {path});
        return TModello_AziendaSoggetto_Factory::CreaDefault();
    }
    std::unique_ptr<TAziendeSoggetto> defaults = TModello_AziendaSoggetto_Factory::CreaDefault();
    try {
        (void)WriteAll(defaults.get());
    } catch (const std::exception& e) {
        // The defaults are returned all the same, in memory without a file behind them.
        if (a_messaggio) *a_messaggio = QString::fromUtf8(e.what());
    }
    return defaults;
}
