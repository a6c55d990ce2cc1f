#pragma once
// The services of the seasons' JSON: text writer and reader, file writer and reader. The
// service registry binds each interface to its class (ServiceIID); each lookup makes a new
// object, and the pieces reach each other through the registry too.

#include <QString>
#include <memory>

class TStagioni;

class ISeasonJSONWriter {
public:
    virtual ~ISeasonJSONWriter();
    virtual QString SeasonsToJSON(const TStagioni* ASeasons) = 0;
};

class ISeasonJSONReader {
public:
    virtual ~ISeasonJSONReader();
    // A new list owned by the caller, or null.
    virtual std::unique_ptr<TStagioni> JSONToSeasons(const QString& AJSON) = 0;
};

class ISeasonJSONFileWriter {
public:
    virtual ~ISeasonJSONFileWriter();
    [[nodiscard]] virtual bool SaveSeasonsToFile(const TStagioni* ASeasons, const QString& AFilePathAndName) = 0;
    [[nodiscard]] virtual bool SaveSeasonsJSONToFile(const QString& AJSON, const QString& AFilePathAndName) = 0;
};

class ISeasonJSONFileReader {
public:
    virtual ~ISeasonJSONFileReader();
    // A new list owned by the caller, or null.
    virtual std::unique_ptr<TStagioni> LoadSeasonsFromFile(const QString& AFilePathAndName) = 0;
    virtual QString LoadSeasonsJSONFromFile(const QString& AFilePathAndName) = 0;
};

class TSeasonsJSONWriter : public ISeasonJSONWriter {
public:
    // TCalvexa_Stagioni_JsonWriter::Scrivi.
    QString SeasonsToJSON(const TStagioni* ASeasons) override;
};

class TSeasonJSONReader : public ISeasonJSONReader {
public:
    // TCalvexa_Stagioni_JsonReader::Leggi.
    std::unique_ptr<TStagioni> JSONToSeasons(const QString& AJSON) override;
};

class TSeasonJSONFileWriter : public ISeasonJSONFileWriter {
public:
    // The text of the registered ISeasonJSONWriter, then SaveSeasonsJSONToFile; false for a
    // null list.
    [[nodiscard]] bool SaveSeasonsToFile(const TStagioni* ASeasons, const QString& AFilePathAndName) override;
    // The registered IJSONFileReaderWriter: missing folders created, UTF-8 with a byte-order
    // mark, the file replaced; false on any failure.
    [[nodiscard]] bool SaveSeasonsJSONToFile(const QString& AJSON, const QString& AFilePathAndName) override;
};

class TSeasonJSONFileReader : public ISeasonJSONFileReader {
public:
    // The file's text given to the registered ISeasonJSONReader: null for a missing, empty or
    // unreadable file.
    std::unique_ptr<TStagioni> LoadSeasonsFromFile(const QString& AFilePathAndName) override;
    // The registered IJSONFileReaderWriter's text of the file; "" when there is none.
    QString LoadSeasonsJSONFromFile(const QString& AFilePathAndName) override;
};
