#pragma once
// An earlier season's data as they lie in local JSON files after an import: the bookings and
// that season's topology, packages, resources and agreements, each loaded into the ordinary
// models with an error text of its own; and the text that shows one earlier booking to the
// operator, its spots, package, resources and agreement resolved against that earlier project.
// Loading never raises. A file may hold plain or enciphered JSON.

#include <QString>
#include <memory>

class IImportPrevVersionLocalJSONFileNames;
class TConvenzioni;
class TElencoDi_Pacchetto;
class TElencoDi_Prenotazione;
class TPrenotazione;
class TRisorse;
class TTopologia;

class TImportedProjectAndBookings_Data {
public:
    explicit TImportedProjectAndBookings_Data(std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> a_fileNames);
    ~TImportedProjectAndBookings_Data();
    TImportedProjectAndBookings_Data(const TImportedProjectAndBookings_Data&) = delete;
    TImportedProjectAndBookings_Data& operator=(const TImportedProjectAndBookings_Data&) = delete;

    // True when the topology was loaded, whatever happened to the other three.
    [[nodiscard]] bool Project_Load();
    [[nodiscard]] bool Bookings_Load();

    const TTopologia* Topology() const { return FTopology.get(); }
    const TElencoDi_Pacchetto* Packets() const { return FPackets.get(); }
    const TRisorse* Resources() const { return FResources.get(); }
    const TConvenzioni* Conventions() const { return FConventions.get(); }
    const TElencoDi_Prenotazione* Bookings() const { return FBookingList.get(); }
    const IImportPrevVersionLocalJSONFileNames* FileNames() const { return FFileNames.get(); }

    QString FTopology_ErrorText;
    QString FPackets_ErrorText;
    QString FResources_ErrorText;
    QString FConventions_ErrorText;
    QString FBookingList_ErrorText;

    // The file's JSON text; "" with the reason ("Nome del file non esiste.", "Il file "%s" non
    // esiste.", the reading's error) when it cannot be had.
    static QString LoadText(const QString& a_filePathAndName, QString& a_errorText);

private:
    std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> FFileNames;
    std::unique_ptr<TTopologia> FTopology;
    std::unique_ptr<TElencoDi_Pacchetto> FPackets;
    std::unique_ptr<TRisorse> FResources;
    std::unique_ptr<TConvenzioni> FConventions;
    std::unique_ptr<TElencoDi_Prenotazione> FBookingList;
};

struct TImportedBooking_DisplayTextHelper {
    TImportedBooking_DisplayTextHelper() = delete;
    // The lines of one earlier booking; "" for null. a_data may be null: then only the guest,
    // the period and the totals are written.
    static QString GetText(const TImportedProjectAndBookings_Data* a_data, const TPrenotazione* a_po);
};
