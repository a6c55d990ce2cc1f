/*
 * Converts seasons to JSON text and back, and moves that text to and from files. Saving runs from
 * list to text to file, loading from file to text to list. The file classes keep no state and get
 * the converter and the file access from the service registry on each call, so a different
 * registration changes a step without any change here.
 */
#include "Modelli/Prezzi/SeasonJSONServices_Unit.h"

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonReader_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonWriter_Unit.h"

ISeasonJSONWriter::~ISeasonJSONWriter() = default;
ISeasonJSONReader::~ISeasonJSONReader() = default;
ISeasonJSONFileWriter::~ISeasonJSONFileWriter() = default;
ISeasonJSONFileReader::~ISeasonJSONFileReader() = default;

QString TSeasonsJSONWriter::SeasonsToJSON(const TStagioni* ASeasons) {
    return TCalvexa_Stagioni_JsonWriter::Scrivi(ASeasons);
}

std::unique_ptr<TStagioni> TSeasonJSONReader::JSONToSeasons(const QString& AJSON) {
    return TCalvexa_Stagioni_JsonReader::Leggi(AJSON);
}

bool TSeasonJSONFileWriter::SaveSeasonsToFile(const TStagioni* ASeasons, const QString& AFilePathAndName) {
    // A null list is refused before any service is asked for, so an existing file keeps its
    // content.
    if (!ASeasons) return false;
    const auto writer = TServicesDiscovery::CreateValidService<ISeasonJSONWriter>(ServiceIID::ISeasonJSONWriter);
    return SaveSeasonsJSONToFile(writer->SeasonsToJSON(ASeasons), AFilePathAndName);
}

bool TSeasonJSONFileWriter::SaveSeasonsJSONToFile(const QString& AJSON, const QString& AFilePathAndName) {
    const auto file = TServicesDiscovery::CreateValidService<IJSONFileReaderWriter>(ServiceIID::IJSONFileReaderWriter);
    return file->SaveJSONToFile(AJSON, AFilePathAndName);
}

std::unique_ptr<TStagioni> TSeasonJSONFileReader::LoadSeasonsFromFile(const QString& AFilePathAndName) {
    // A file that cannot be read is not reported here: its empty text goes on to the reader, whose
    // null result tells the caller.
    const QString json = LoadSeasonsJSONFromFile(AFilePathAndName);
    const auto reader = TServicesDiscovery::CreateValidService<ISeasonJSONReader>(ServiceIID::ISeasonJSONReader);
    return reader->JSONToSeasons(json);
}

QString TSeasonJSONFileReader::LoadSeasonsJSONFromFile(const QString& AFilePathAndName) {
    const auto file = TServicesDiscovery::CreateValidService<IJSONFileReaderWriter>(ServiceIID::IJSONFileReaderWriter);
    return file->LoadJSONFromFile(AFilePathAndName);
}
